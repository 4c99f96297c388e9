/*
 * Drives an Animator, whose named states stand on weighted layers, on a banner with its own small
 * skeleton. The fixture adds Idle, a loop at x = 7, and Show, a one-second ramp from 0 to 1, so
 * the hips' x tells the state and its time. The tests start a state, step, and read the layer's
 * state info and the bone.
 */
#include "animation_fixture.h"

namespace {

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        banner = GameObject::Create("Banner");
        Transform* bip = GameObject::Create("b_Bip", banner->transform())->transform();
        bannerHips = GameObject::Create("b_Hips", bip)->transform();
        animator = banner->AddComponent<Animator>();
        // The first state added is the entry state, which plays on start when nothing else was
        // asked for, so the order of these two lines matters.
        animator->AddState("Idle", Pose("Idle", 7, 1, WrapMode::Loop));
        animator->AddState("Show", Ramp("Show", WrapMode::Once));
    }
    GameObject* banner = nullptr;
    Transform* bannerHips = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheEntryStatePlaysOnStart) {
    Step(1, kDt);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(bannerHips->localPosition().x, 7.0f, 1e-5f);
}

TEST_F(AnimatorTest, PlayFromANormalisedTimeAtASpeed) {
    animator->Play("Show", 0, 0.25f);
    animator->speed = 0.5f;
    Step(10, kDt);  // 0.5 s at half speed
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Show"));  // the entry state did not take over
    // 0.25 + 0.5 s * 0.5 = 0.5 of the one-second clip.
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(bannerHips->localPosition().x, 0.5f, 1e-4f);
    EXPECT_FALSE(info.loop);

    // A state that does not loop holds its last frame; its normalised time runs on.
    animator->speed = 1.0f;
    Step(20, kDt);
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
    EXPECT_NEAR(bannerHips->localPosition().x, 1.0f, 1e-5f);

    // Playing it again starts it over.
    animator->Play("Show");
    Step(1, kDt);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, kDt, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeAndLayers) {
    animator->Play("Idle");
    Step(1, kDt);
    animator->CrossFade("Show", 0.2f, -1, 1.0f);  // to the last frame of Show, x = 1
    Step(2, kDt);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(bannerHips->localPosition().x, 4.0f, 1e-3f);  // halfway between 7 and 1
    Step(3, kDt);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(bannerHips->localPosition().x, 1.0f, 1e-4f);

    animator->AddState("Shake", Pose("Shake", 3, 1, WrapMode::Loop), 1);
    animator->SetLayerWeight(1, 0.5f);
    animator->Play("Shake");
    Step(1, kDt);
    // Layer 1 at half weight over layer 0: 0.5 * 3 + 0.5 * 1 = 2. Play without a layer found Shake
    // on layer 1 and left Show alone.
    EXPECT_NEAR(bannerHips->localPosition().x, 2.0f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Shake"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhilePaused) {
    animator->Play("Show");
    Time::timeScale = 0.0f;
    Step(4, kDt);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    // The mode may change during play. Progress counts from here: 4 steps give 0.2, and the
    // earlier paused ones add nothing.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Step(4, kDt);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4 * kDt, 1e-4f);
}

TEST_F(AnimatorTest, AMissingStateIsSkippedWithOneLogLine) {
    Step(1, kDt);
    for (int i = 0; i < 4; ++i) animator->Play("FullScreenScore");
    animator->Play("Show", 3);  // no such layer
    Step(1, kDt);
    EXPECT_EQ(Log::Count("Play('FullScreenScore')"), 1);
    EXPECT_EQ(Log::Count("Play('Show')"), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Asking for an absent layer gives an info with an empty name instead of failing.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(5).name.empty());
}

}  // namespace
