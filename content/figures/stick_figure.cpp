#include "content/figures/stick_figure.h"

#include "platform/game_object.h"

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
}  // namespace

int StickFigure::BoneCount() { return kBoneCount; }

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
    rig.ballHand = Marker("BallHand", rig.leftHand, {0, -0.07f, 0.03f});
    // Fixed to the root, not to a bone: a return starts from the same place whatever the swing
    // looks like at that moment.
    rig.ballHitPoint = Marker("BallHitPoint", rig.root, {0.55f, 1.0f, 0.45f});
    rig.effectPoint = Marker("BallEffectPoint", rig.root, {0.6f, 1.1f, 0.6f});
    rig.ballHitArea = Marker("BallHitArea", rig.root, {0.0f, 1.0f, 0.4f});
    return rig;
}
