#include "content/figures/bird_builder.h"

#include <memory>

#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {
// Larger than a real songbird: the match camera sees it from several metres behind and above.
constexpr float kLookScale = 1.6f;

std::shared_ptr<Material> Solid(unsigned rgb, bool doubleSided = false) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(rgb));
    m->doubleSided = doubleSided;
    return m;
}

Transform* Bone(const char* name, Transform* parent, const Vector3& at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    return o->transform();
}

void Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
          const Vector3& at, const Vector3& euler = {0, 0, 0}, const Vector3& scale = {1, 1, 1}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    o->transform()->SetLocalEulerAngles(euler);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
}

// A flat four-cornered blade in the x-z plane facing up; drawn from both sides.
std::shared_ptr<Mesh> Blade(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    auto m = std::make_shared<Mesh>();
    MeshBuilder::AddQuad(*m, a, b, c, d, Vec3::up);
    m->RecalculateBounds();
    m->MarkChanged();
    return m;
}
}  // namespace

void BirdBuilder::Build(Transform* root) {
    auto plumage = Solid(0xD64545);
    auto wing = Solid(0x8E2B2B, true);
    auto beak = Solid(0xF2A03D);
    auto eye = Solid(0x15171C);

    Transform* body = Bone("b_Body", root, {0, 0, 0});
    body->SetLocalScale(Vector3(kLookScale));
    Transform* head = Bone("b_Head", body, {0, 0.08f, 0.14f});
    Transform* wingL = Bone("b_WingL", body, {-0.09f, 0.05f, 0.02f});
    Transform* wingR = Bone("b_WingR", body, {0.09f, 0.05f, 0.02f});
    Transform* tail = Bone("b_Tail", body, {0, 0.02f, -0.15f});

    // A plump egg, longer than wide, a little flattened.
    Part("Body", body, MeshBuilder::Sphere(0.12f, 8, 6), plumage, {0, 0, 0}, {0, 0, 0}, {0.85f, 0.8f, 1.25f});
    Part("Head", head, MeshBuilder::Sphere(0.075f, 8, 5), plumage, {0, 0, 0});
    // An octahedron drawn out along z is a short pointed beak.
    Part("Beak", head, MeshBuilder::Sphere(0.035f, 4, 2), beak, {0, -0.01f, 0.08f}, {0, 0, 0}, {0.7f, 0.6f, 1.6f});
    for (float x : {-0.055f, 0.055f}) Part("Eye", head, MeshBuilder::Sphere(0.014f, 6, 4), eye, {x, 0.02f, 0.045f});
    // Swept wings: broad at the shoulder, narrowing and trailing back toward the tip.
    Part("Wing", wingR, Blade({0, 0, 0.07f}, {0, 0, -0.08f}, {0.3f, 0, -0.14f}, {0.32f, 0, -0.04f}), wing, {0, 0, 0});
    Part("Wing", wingL, Blade({0, 0, 0.07f}, {0, 0, -0.08f}, {-0.3f, 0, -0.14f}, {-0.32f, 0, -0.04f}), wing, {0, 0, 0});
    Part("Tail", tail, Blade({-0.03f, 0, 0.02f}, {0.03f, 0, 0.02f}, {0.08f, 0, -0.16f}, {-0.08f, 0, -0.16f}), wing,
         {0, 0, 0}, {-15, 0, 0});
}
