#pragma once
// A small skeleton and a few clips whose values tell at a glance which clip drives a bone.
//
//   Figure
//   └ b_Bip
//     └ b_Hips ─ b_LeftLeg
//       └ b_Spine
//         └ b_Spine1
//           └ b_Head
#include <memory>
#include <string>

#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "tests/test_support.h"

inline constexpr const char* kHips = "b_Bip/b_Hips";
inline constexpr const char* kLeg = "b_Bip/b_Hips/b_LeftLeg";
inline constexpr const char* kSpine1 = "b_Bip/b_Hips/b_Spine/b_Spine1";
inline constexpr const char* kHead = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Head";

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        figure = GameObject::Create("Figure");
        Transform* bip = GameObject::Create("b_Bip", figure->transform())->transform();
        hips = GameObject::Create("b_Hips", bip)->transform();
        leg = GameObject::Create("b_LeftLeg", hips)->transform();
        Transform* spine = GameObject::Create("b_Spine", hips)->transform();
        spine1 = GameObject::Create("b_Spine1", spine)->transform();
        head = GameObject::Create("b_Head", spine1)->transform();
        anim = figure->AddComponent<Animation>();
        anim->playAutomatically = false;
    }

    // A clip that holds every bone of the skeleton at x = value for `length` seconds.
    static std::shared_ptr<AnimationClip> Pose(const std::string& name, float value, float length = 1.0f,
                                               WrapMode wrap = WrapMode::Once) {
        auto clip = std::make_shared<AnimationClip>(name);
        for (const char* bone : {kHips, kLeg, kSpine1, kHead})
            for (float t : {0.0f, length}) clip->AddPositionKey(bone, t, Vector3(value, 0, 0));
        clip->wrapMode = wrap;
        return clip;
    }
    // A clip that moves the hips from x = 0 to x = 1 over one second.
    static std::shared_ptr<AnimationClip> Ramp(const std::string& name, WrapMode wrap) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->AddPositionKey(kHips, 0.0f, Vector3(0, 0, 0));
        clip->AddPositionKey(kHips, 1.0f, Vector3(1, 0, 0));
        clip->wrapMode = wrap;
        return clip;
    }

    static constexpr float kDt = 0.05f;  // exact steps keep fade arithmetic readable
    GameObject* figure = nullptr;
    Transform* hips = nullptr;
    Transform* leg = nullptr;
    Transform* spine1 = nullptr;
    Transform* head = nullptr;
    Animation* anim = nullptr;
};
