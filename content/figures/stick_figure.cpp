#include "content/figures/stick_figure.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/meshes/mesh_builder.h"
#include "customization/character_customization_item_color.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {
// One bone: its name, the index of its parent in this table (-1: the figure's root) and its
// offset from the parent at rest.
struct BoneDef {
    const char* name;
    int parent;
    Vector3 offset;
};

// Proportions of a 1.8 m figure: hips at 0.95, shoulders at 1.42, the top of the head at 1.78.
// The arms hang from the neck so that the racket's path reads b_Neck/b_RightClav/...
constexpr BoneDef kBones[] = {
    {"b_Bip", -1, {0, 0, 0}},                     // 0
    {"b_Hips", 0, {0, StickFigure::HipHeight, 0}},  // 1
    {"b_Spine", 1, {0, 0.06f, 0}},                // 2
    {"b_Spine1", 2, {0, 0.13f, 0}},               // 3
    {"b_Spine2", 3, {0, 0.13f, 0}},               // 4
    {"b_Neck", 4, {0, 0.19f, 0}},                 // 5
    {"b_Head", 5, {0, 0.07f, 0}},                 // 6
    {"b_LeftClav", 5, {-0.03f, -0.04f, 0}},       // 7
    {"b_LeftArm", 7, {-0.17f, 0, 0}},             // 8
    {"b_LeftForeArm", 8, {0, -0.29f, 0}},         // 9
    {"b_LeftHand", 9, {0, -0.26f, 0}},            // 10
    {"b_RightClav", 5, {0.03f, -0.04f, 0}},       // 11
    {"b_RightArm", 11, {0.17f, 0, 0}},            // 12
    {"b_RightForeArm", 12, {0, -0.29f, 0}},       // 13
    {"b_RightHand", 13, {0, -0.26f, 0}},          // 14
    {"WeaponPivotRight", 14, {0, -0.06f, 0}},     // 15
    {"b_LeftThigh", 1, {-0.1f, -0.03f, 0}},       // 16
    {"b_LeftCalf", 16, {0, -0.44f, 0}},           // 17
    {"b_LeftFoot", 17, {0, -0.44f, 0}},           // 18
    {"b_RightThigh", 1, {0.1f, -0.03f, 0}},       // 19
    {"b_RightCalf", 19, {0, -0.44f, 0}},          // 20
    {"b_RightFoot", 20, {0, -0.44f, 0}},          // 21
};
constexpr int kBoneCount = static_cast<int>(sizeof(kBones) / sizeof(kBones[0]));
constexpr int kHips = 1, kLeftHand = 10, kWeaponPivot = 15;

Transform* Marker(const char* name, Transform* parent, Vector3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    return o->transform();
}

// Limbs of one length share a capsule across every figure, so both arms and both legs of a
// figure (and of every figure) draw in one batch per length. Six sides: a limb is a few pixels
// wide on screen, where eight drew the same picture with a third more triangles. Each end is
// rounded by one ring, a low cone that the next limb of the joint covers; only a free tip (the
// hands) keeps two rings, where the cone's point would show.
std::shared_ptr<Mesh> LimbMesh(float length, int capRings) {
    struct Kept {
        float length;
        int capRings;
        std::shared_ptr<Mesh> mesh;
    };
    static std::vector<Kept> meshes;
    for (const Kept& m : meshes)
        if (std::fabs(m.length - length) < 1e-5f && m.capRings == capRings) return m.mesh;
    meshes.push_back({length, capRings,
                      MeshBuilder::Capsule(StickFigure::LimbRadius, length + 2.0f * StickFigure::LimbRadius, 6, capRings)});
    return meshes.back().mesh;
}

// A capsule on a bone from its origin to `to` (in the bone's space). A capsule is symmetric, so
// only the line matters: it is turned from y onto the segment's direction or its opposite.
MeshRenderer* AddLimb(const char* name, Transform* bone, const Vector3& from, const Vector3& to, bool freeTip,
                      const std::shared_ptr<Material>& material) {
    Vector3 d = to - from;
    float length = glm::length(d);
    if (length < 1e-4f) return nullptr;
    Vector3 dir = d / length;
    if (dir.y < 0) dir = -dir;
    Vector3 axis = glm::cross(Vector3(0, 1, 0), dir);
    Quaternion q = glm::length(axis) < 1e-5f ? Quat::identity
                                              : glm::angleAxis(std::acos(Mathf::Clamp(dir.y, -1.0f, 1.0f)), glm::normalize(axis));
    return StickFigure::AddSolid(name, bone, LimbMesh(length, freeTip ? 2 : 1), material, (from + to) * 0.5f, q);
}

// `paint`: the outfit part whose colour the limb wears; the bare (black) limbs have none.
enum class Paint { None, Shirt, Shorts, Shoes };
void AddPaint(MeshRenderer* r, Paint paint) {
    if (!r || paint == Paint::None) return;
    StickFigure::AddColorPiece(r, paint == Paint::Shirt    ? CharacterCustomizationTypes::Shirt
                                  : paint == Paint::Shorts ? CharacterCustomizationTypes::Shorts
                                                           : CharacterCustomizationTypes::Shoes);
}

// One limb per segment of the skeleton: the bone it hangs on and the two ends in its space.
struct LimbDef {
    const char* name;
    int bone;
    Vector3 from, to;
    Paint paint = Paint::None;
    bool freeTip = false;  // an end no other limb covers
};
constexpr LimbDef kLimbs[] = {
    {"Pelvis", 1, {-0.1f, -0.03f, 0}, {0.1f, -0.03f, 0}, Paint::Shorts},
    {"Spine", 2, {0, -0.06f, 0}, {0, 0.13f, 0}, Paint::Shirt},
    {"Spine1", 3, {0, 0, 0}, {0, 0.13f, 0}, Paint::Shirt},
    {"Chest", 4, {0, 0, 0}, {0, 0.19f, 0}, Paint::Shirt},
    {"Neck", 5, {0, 0, 0}, {0, 0.08f, 0}},
    {"Shoulders", 5, {-0.2f, -0.04f, 0}, {0.2f, -0.04f, 0}, Paint::Shirt},
    {"UpperArmL", 8, {0, 0, 0}, {0, -0.29f, 0}, Paint::Shirt},
    {"ForeArmL", 9, {0, 0, 0}, {0, -0.26f, 0}},
    {"HandL", 10, {0, 0, 0}, {0, -0.06f, 0}, Paint::None, true},
    {"UpperArmR", 12, {0, 0, 0}, {0, -0.29f, 0}, Paint::Shirt},
    {"ForeArmR", 13, {0, 0, 0}, {0, -0.26f, 0}},
    {"HandR", 14, {0, 0, 0}, {0, -0.06f, 0}, Paint::None, true},
    {"ThighL", 16, {0, 0, 0}, {0, -0.44f, 0}, Paint::Shorts},
    {"CalfL", 17, {0, 0, 0}, {0, -0.44f, 0}},
    {"FootL", 18, {0, 0, -0.04f}, {0, 0, 0.16f}, Paint::Shoes},
    {"ThighR", 19, {0, 0, 0}, {0, -0.44f, 0}, Paint::Shorts},
    {"CalfR", 20, {0, 0, 0}, {0, -0.44f, 0}},
    {"FootR", 21, {0, 0, -0.04f}, {0, 0, 0.16f}, Paint::Shoes},
};
constexpr int kHead = 6;

}  // namespace

int StickFigure::BoneCount() { return kBoneCount; }

MeshRenderer* StickFigure::AddSolid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh,
                                    const std::shared_ptr<Material>& material, const Vector3& at,
                                    const Quaternion& rotation, const Vector3& scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

void StickFigure::AddColorPiece(MeshRenderer* renderer, CharacterCustomizationTypes type) {
    auto* piece = renderer->gameObject()->AddComponent<CharacterCustomizationItemColor>();
    piece->_renderer = renderer;
    piece->_type = type;
}

// A grip running on from the hand and an oval head whose face lies in the pivot's x-y plane, a
// bright frame around darker strings so the head reads from above.
Transform* StickFigure::BuildRacket(Transform* pivot, const Color& frameColor, float headScale) {
    GameObject* racket = GameObject::Create("Racket", pivot);
    Transform* t = racket->transform();
    auto grip = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0x2B2B2B));
    auto frame = std::make_shared<Material>(ShaderKind::Lit, frameColor);
    frame->doubleSided = true;
    auto strings = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0x3A3A3A));
    strings->doubleSided = true;
    AddSolid("Grip", t, MeshBuilder::Capsule(0.018f, 0.34f, 8, 2), grip, {0, -0.13f, 0}, Quat::identity);
    // Ring and disc lie in x-z; turned a quarter about x they stand in x-y, and the scale along
    // their z (the racket's length after the turn) makes them oval.
    const Quaternion face = Quat::Euler(90, 0, 0);
    const Vector3 oval = Vector3(1.0f, 1.0f, 1.3f) * headScale;
    const Vector3 head(0, -0.34f - 0.1f * headScale, 0);
    AddSolid("Frame", t, MeshBuilder::Ring(0.098f, 0.118f, 20), frame, head, face, oval);
    AddSolid("Strings", t, MeshBuilder::Disc(0.1f, 20), strings, head, face, oval);
    return t;
}

StickFigureRig StickFigure::Build(GameObject* root) {
    Transform* bones[kBoneCount] = {};
    for (int i = 0; i < kBoneCount; ++i) {
        const BoneDef& b = kBones[i];
        Transform* parent = b.parent < 0 ? root->transform() : bones[b.parent];
        bones[i] = GameObject::Create(b.name, parent)->transform();
        bones[i]->SetLocalPosition(b.offset);
    }
    StickFigureRig rig;
    rig.root = root->transform();
    rig.hips = bones[kHips];
    rig.leftHand = bones[kLeftHand];
    rig.weaponPivot = bones[kWeaponPivot];
    // The ball sits in the left palm, so the serve's toss carries it up with the arm.
    rig.ballHand = Marker("BallHand", rig.leftHand, {-0.13f, 0.12f, 0.03f});
    // Fixed to the root, not to a bone: a return starts from the same place whatever the swing
    // looks like at that moment.
    rig.ballHitPoint = Marker("BallHitPoint", rig.root, {0.55f, 1.0f, 0.45f});
    rig.ballHitPointBackhand = Marker("BallHitPointBackhand", rig.root, {-0.55f, 1.0f, 0.45f});
    // Under the hand's pivot, so it swings with the racket whichever racket is worn.
    rig.racketHead = Marker("RacketHead", rig.weaponPivot, {0, -0.44f, 0});
    rig.effectPoint = Marker("BallEffectPoint", rig.root, {0.6f, 1.1f, 0.6f});
    rig.ballHitArea = Marker("BallHitArea", rig.root, {0.0f, 1.0f, 0.4f});

    rig.bodyMaterial = std::make_shared<Material>(ShaderKind::Lit, Color::Black());
    for (const LimbDef& l : kLimbs) AddPaint(AddLimb(l.name, bones[l.bone], l.from, l.to, l.freeTip, rig.bodyMaterial), l.paint);
    AddSolid("Head", bones[kHead], MeshBuilder::Sphere(HeadRadius, 14, 9), rig.bodyMaterial, {0, 0.14f, 0},
             Quat::identity);
    rig.racket = BuildRacket(rig.weaponPivot, StarterRacketColor, 1.0f);
    rig.racketFrame = rig.racket->Find("Frame")->gameObject()->GetComponent<MeshRenderer>();
    rig.racketStrings = rig.racket->Find("Strings")->gameObject()->GetComponent<MeshRenderer>();
    return rig;
}
