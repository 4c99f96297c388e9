#include "content/figures/customization_item_models.h"

#include <memory>
#include <string>

#include "content/figures/stick_figure.h"
#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources.h"

namespace {
using Types = CharacterCustomizationTypes;

// Pads read as gear, not clothing: white, steel blue, gold as they get dearer.
constexpr Color kPadColors[] = {Color::Hex(0xFFFFFF), Color::Hex(0xF2F2F2), Color::Hex(0x6F8FB8), Color::Hex(0xE0B440)};
constexpr Color kRacketColors[] = {StickFigure::StarterRacketColor, Color::Hex(0x3C7DE0), Color::Hex(0x3BB273),
                                   Color::Hex(0xF08A24), Color::Hex(0x8E5BD6), Color::Hex(0xE0B440),
                                   Color::Hex(0xF4F4F4)};

MeshRenderer* Solid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, const Color& color,
                    const Vector3& at, const Vector3& scale = Vector3(1)) {
    return StickFigure::AddSolid(name, parent, std::move(mesh), std::make_shared<Material>(ShaderKind::Lit, color), at,
                                 Quat::identity, scale);
}

// A solid that wears the colour of `type`.
MeshRenderer* Painted(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, Types type, const Vector3& at,
                      const Vector3& scale = Vector3(1)) {
    MeshRenderer* r = Solid(name, parent, std::move(mesh), Color::Black(), at, scale);
    StickFigure::AddColorPiece(r, type);
    return r;
}

GameObject* Root(const std::string& name) { return GameObject::Create(name); }

// Hats sit on the head bone; the head's centre is 0.14 above it. The coloured crown comes first.
GameObject* Helmet(int i) {
    GameObject* root = Root("Helmet" + std::to_string(i));
    Transform* t = root->transform();
    if (i == 1) {  // cap with a peak
        Painted("Crown", t, MeshBuilder::Sphere(0.118f, 12, 6), Types::Hat, {0, 0.175f, 0}, {1, 0.6f, 1});
        Solid("Peak", t, MeshBuilder::Box({0.17f, 0.012f, 0.11f}), Color::Hex(0xF2F2F2), {0, 0.17f, 0.13f});
    } else if (i == 2) {  // beanie with a bobble
        Painted("Crown", t, MeshBuilder::Sphere(0.12f, 12, 6), Types::Hat, {0, 0.19f, 0}, {1, 0.85f, 1});
        Solid("Bobble", t, MeshBuilder::Sphere(0.035f, 8, 4), Color::Hex(0xF2F2F2), {0, 0.3f, 0});
    } else if (i == 3) {  // wide-brimmed sun hat
        Painted("Crown", t, MeshBuilder::Cylinder(0.1f, 0.1f, 12), Types::Hat, {0, 0.25f, 0});
        Solid("Brim", t, MeshBuilder::Cylinder(0.2f, 0.012f, 16), Color::Hex(0xE8DFC8), {0, 0.2f, 0});
    }
    return root;
}

// A sleeve band on the middle of the forearm.
GameObject* ArmPad(const char* side, int i) {
    GameObject* root = Root(std::string("ArmPad") + side + std::to_string(i));
    if (i > 0)
        Solid("Pad", root->transform(), MeshBuilder::Cylinder(0.055f + 0.006f * i, 0.06f + 0.03f * i, 10),
              kPadColors[i], {0, -0.14f, 0});
    return root;
}

GameObject* ShoulderPad(const char* side, int i) {
    GameObject* root = Root(std::string("ShoulderPad") + side + std::to_string(i));
    if (i > 0)
        Solid("Pad", root->transform(), MeshBuilder::Sphere(0.06f + 0.008f * i, 10, 5), kPadColors[i], {0, -0.01f, 0},
              {1.1f, 0.8f, 1.1f});
    return root;
}

// On the calf bone, whose origin is the knee.
GameObject* KneePad(const char* side, int i) {
    GameObject* root = Root(std::string("KneePad") + side + std::to_string(i));
    if (i > 0)
        Solid("Pad", root->transform(), MeshBuilder::Box({0.09f, 0.08f + 0.02f * i, 0.05f}), kPadColors[i],
              {0, -0.02f, 0.04f});
    return root;
}

// Left and right pieces share their meshes (made once, at the first figure that wears them), so
// a figure's pair draws as one batch. Unit meshes, sized by the piece's scale.
const std::shared_ptr<Mesh>& UnitBox() {
    static std::shared_ptr<Mesh> mesh = MeshBuilder::Box(Vector3(1));
    return mesh;
}
const std::shared_ptr<Mesh>& UnitCylinder() {
    static std::shared_ptr<Mesh> mesh = MeshBuilder::Cylinder(1.0f, 1.0f, 10);
    return mesh;
}

// A shoe over the foot capsule: coloured upper, white sole that thickens with the index.
GameObject* Foot(const char* side, int i) {
    GameObject* root = Root(std::string("Foot") + side + std::to_string(i));
    Transform* t = root->transform();
    const float sole = 0.02f + 0.008f * i;
    Painted("Upper", t, UnitBox(), Types::Shoes, {0, 0.0f, 0.06f}, {0.1f, 0.07f, 0.24f});
    Solid("Sole", t, UnitBox(), Color::Hex(0xF4F4F4), {0, -0.035f - sole * 0.5f, 0.06f}, {0.105f, sole, 0.25f});
    return root;
}

// A shorts leg round the top of the thigh; dearer ones reach further down.
GameObject* UpperLeg(const char* side, int i) {
    GameObject* root = Root(std::string("UpperFoot") + side + std::to_string(i));
    const float length = 0.18f + 0.04f * i;
    Painted("Leg", root->transform(), UnitCylinder(), Types::Shorts, {0, -length * 0.5f, 0}, {0.07f, length, 0.07f});
    return root;
}

GameObject* Sword(int i) {
    GameObject* root = Root("Sword" + std::to_string(i));
    StickFigure::BuildRacket(root->transform(), kRacketColors[i], 1.0f + 0.025f * i);
    return root;
}

void Add(const std::string& path, int i, GameObject* (*build)(int)) {
    Resources::Register(path + std::to_string(i), [build, i] { return build(i); });
}
void Add(const std::string& path, int i, const char* side, GameObject* (*build)(const char*, int)) {
    Resources::Register(path + std::to_string(i), [build, side, i] { return build(side, i); });
}
}  // namespace

void CustomizationItemModels::Register() {
    for (int i = 0; i < PieceKinds; ++i) {
        Add("PlayerCustomization/Helmets/Helmet", i, Helmet);
        Add("PlayerCustomization/ArmsR/ArmPadR", i, "R", ArmPad);
        Add("PlayerCustomization/ArmsL/ArmPadL", i, "L", ArmPad);
        Add("PlayerCustomization/ShoulderPadR/ShoulderPadR", i, "R", ShoulderPad);
        Add("PlayerCustomization/ShoulderPadL/ShoulderPadL", i, "L", ShoulderPad);
        Add("PlayerCustomization/KneePadR/KneePadR", i, "R", KneePad);
        Add("PlayerCustomization/KneePadL/KneePadL", i, "L", KneePad);
        Add("PlayerCustomization/FootR/FootR", i, "R", Foot);
        Add("PlayerCustomization/FootL/FootL", i, "L", Foot);
        Add("PlayerCustomization/UpperFootR/UpperFootR", i, "R", UpperLeg);
        Add("PlayerCustomization/UpperFootL/UpperFootL", i, "L", UpperLeg);
    }
    for (int i = 0; i < RacketKinds; ++i) Add("PlayerCustomization/Swords/Sword", i, Sword);
}
