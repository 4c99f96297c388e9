#include "content/figures/bird_builder.h"

#include <memory>

#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {
// About the size of the figure's head, a little larger than a real robin: big enough to read
// from the match camera, small enough never to crowd the figure.
constexpr float kLookScale = 0.65f;

Transform* Bone(const char* name, Transform* parent, const Vector3& at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    return o->transform();
}

void Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
          const Vector3& scale = {1, 1, 1}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
}

void Add(Mesh& into, const std::shared_ptr<Mesh>& piece, unsigned rgb, const Vector3& at,
         const Vector3& euler = {0, 0, 0}, const Vector3& scale = {1, 1, 1}) {
    const Color tint = Color::Hex(rgb);
    const Matrix4x4 m = glm::translate(Matrix4x4(1.0f), at) * glm::mat4_cast(Quat::Euler(euler)) *
                        glm::scale(Matrix4x4(1.0f), scale);
    into.Append(*piece, m, &tint);
}

// Everything but the wings in one mesh coloured per vertex: the bird costs two draws, the body
// and the pair of wings (one mesh, mirrored), however many birds there are.
std::shared_ptr<Mesh> BodyMesh() {
    constexpr unsigned kPlumage = 0xD64545, kBelly = 0xF0C9A8, kBeak = 0xF2A03D, kEye = 0x15171C, kTail = 0x8E2B2B;
    auto m = std::make_shared<Mesh>();
    // A plump egg, longer than wide, a little flattened, with a pale breast under it.
    Add(*m, MeshBuilder::Sphere(0.12f, 8, 6), kPlumage, {0, 0, 0}, {0, 0, 0}, {0.85f, 0.8f, 1.25f});
    Add(*m, MeshBuilder::Sphere(0.1f, 8, 5), kBelly, {0, -0.03f, 0.03f}, {0, 0, 0}, {0.9f, 0.75f, 1.2f});
    const Vector3 head{0, 0.08f, 0.14f};
    Add(*m, MeshBuilder::Sphere(0.075f, 8, 5), kPlumage, head);
    // An octahedron drawn out along z is a short pointed beak.
    Add(*m, MeshBuilder::Sphere(0.035f, 4, 2), kBeak, head + Vector3(0, -0.01f, 0.08f), {0, 0, 0}, {0.7f, 0.6f, 1.6f});
    auto eye = MeshBuilder::Sphere(0.014f, 6, 4);
    for (float x : {-0.055f, 0.055f}) Add(*m, eye, kEye, head + Vector3(x, 0.02f, 0.045f));
    // A flat fan of a tail, tipped up a little.
    Add(*m, MeshBuilder::Box({0.12f, 0.02f, 0.18f}), kTail, {0, 0.02f, -0.22f}, {-15, 0, 0});
    return m;
}

// The right wing, flat in the x-z plane: broad at the shoulder, narrowing and trailing back
// toward the tip. Drawn from both sides, so the left wing is the same mesh mirrored.
std::shared_ptr<Mesh> WingMesh() {
    auto m = std::make_shared<Mesh>();
    MeshBuilder::AddQuad(*m, {0, 0, 0.07f}, {0, 0, -0.08f}, {0.3f, 0, -0.14f}, {0.32f, 0, -0.04f}, Vec3::up);
    m->RecalculateBounds();
    m->MarkChanged();
    return m;
}
}  // namespace

void BirdBuilder::Build(Transform* root) {
    auto body = std::make_shared<Material>(ShaderKind::Lit, Color::White());
    auto wing = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0x8E2B2B));
    wing->doubleSided = true;

    Transform* bodyBone = Bone("b_Body", root, {0, 0, 0});
    bodyBone->SetLocalScale(Vector3(kLookScale));
    Transform* wingL = Bone("b_WingL", bodyBone, {-0.09f, 0.05f, 0.02f});
    Transform* wingR = Bone("b_WingR", bodyBone, {0.09f, 0.05f, 0.02f});
    Part("Body", bodyBone, BodyMesh(), body);
    auto wingMesh = WingMesh();
    Part("Wing", wingR, wingMesh, wing);
    Part("Wing", wingL, wingMesh, wing, {-1, 1, 1});
}
