/*
 * Assembles the machine from simple meshes, all hung on one turned node under the given root.
 * Parts are laid out with the front at +z, and the node's half turn about y brings that front
 * round to -z. The root's own transform is left alone, and y = 0 is the level the wheels stand on.
 */
#include "content/figures/ball_machine_builder.h"

#include <memory>

#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {
std::shared_ptr<Material> Solid(unsigned rgb) { return std::make_shared<Material>(ShaderKind::Lit, Color::Hex(rgb)); }

GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                 const Vector3& at, const Vector3& euler = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    o->transform()->SetLocalEulerAngles(euler);
    o->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
    return o;
}
}  // namespace

void BallMachineBuilder::Build(Transform* root) {
    // The machine faces the player: its front (the tube) points toward -z.
    auto body = Solid(0x2E3440);
    auto trim = Solid(0xFFD23F);
    auto rubber = Solid(0x15171C);
    GameObject* look = GameObject::Create("MachineLook", root);
    look->transform()->SetLocalEulerAngles({0, 180, 0});
    Transform* t = look->transform();
    Part("Body", t, MeshBuilder::Box({0.8f, 0.5f, 0.9f}), body, {0, 0.45f, 0});
    // Stands out 0.01 from the body on each side, so the faces don't coincide and flicker.
    Part("Stripe", t, MeshBuilder::Box({0.82f, 0.08f, 0.92f}), trim, {0, 0.55f, 0});
    // The quarter turn about z lays each cylinder along x like an axle. The centre height equals
    // the radius, 0.16, so the wheels touch y = 0.
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.3f, 0.3f}) Part("Wheel", t, MeshBuilder::Cylinder(0.16f, 0.08f), rubber, {x, 0.16f, z}, {0, 0, 90});
    // The hopper: a wide open box of tinted plastic with a heap of balls inside.
    auto plastic = std::make_shared<Material>(ShaderKind::Lit, Color(0.75f, 0.85f, 0.95f, 0.35f));
    plastic->blend = BlendMode::Alpha;
    auto ballMat = Solid(0xDFFF4F);
    auto ball = MeshBuilder::Sphere(0.09f, 10, 6);
    const Vector3 heap[] = {{-0.2f, 0.82f, -0.15f}, {0.0f, 0.82f, -0.18f}, {0.2f, 0.82f, -0.12f}, {-0.18f, 0.82f, 0.12f},
                            {0.05f, 0.82f, 0.1f},   {0.22f, 0.82f, 0.16f},  {-0.05f, 0.96f, -0.02f}, {0.12f, 0.96f, 0.05f}};
    // The balls share one mesh and one material. The upper layer tops out at 0.96 + 0.09 = 1.05,
    // below the hopper's top at 1.1.
    for (const Vector3& p : heap) Part("HopperBall", t, ball, ballMat, p);
    // Its bottom, 0.9 - 0.2 = 0.7, meets the body's top, 0.45 + 0.25.
    Part("Hopper", t, MeshBuilder::Box({0.75f, 0.4f, 0.7f}), plastic, {0, 0.9f, 0});
    // The launch tube, tilted up a little, at the front.
    Part("Tube", t, MeshBuilder::Cylinder(0.09f, 0.5f), body, {0, 0.62f, 0.55f}, {70, 0, 0});
    // Sits just past the tube's raised end, near y 0.71, z 0.78; move it if the tube's tilt or
    // length changes.
    Part("Muzzle", t, MeshBuilder::Ring(0.05f, 0.1f), trim, {0, 0.72f, 0.8f}, {-20, 0, 0});
}
