/*
 * Steps a small skeleton through the Animation component and compares bone positions, weights and
 * playing flags with values worked out by hand. Pose clips hold the tested bones at one x, so a
 * blended x tells the share of each clip; Ramp clips move the hips from 0 to 1 in a second, so x
 * tells the time. A test adds clips, starts them with Play, CrossFade, CrossFadeQueued or Blend,
 * steps some frames and then reads the bones. Later tests cover property curves, the place of
 * clips within a frame, and an object that switches itself off.
 */
#include "animation_fixture.h"

namespace {

TEST_F(AnimationTest, PlayStopsTheOtherClipsOfItsLayerOnly) {
    anim->AddClip(Pose("A", 1, 1, WrapMode::Loop), "A");
    anim->AddClip(Pose("B", 3, 1, WrapMode::Loop), "B");
    // Play stops clips by layer: on layer 1 this clip outlives the Play of A and of B, until
    // StopAll.
    anim->AddClip(Pose("Upper", 5, 1, WrapMode::Loop), "Upper")->layer = 1;
    ASSERT_TRUE(anim->Play("A"));
    anim->Play("Upper");
    Step(4, kDt);
    EXPECT_TRUE(anim->IsPlaying("A"));

    anim->Play("B");
    EXPECT_FALSE(anim->IsPlaying("A"));
    EXPECT_FLOAT_EQ((*anim)["A"]->time, 0.0f);  // stopping rewinds
    EXPECT_TRUE(anim->IsPlaying("B"));
    EXPECT_TRUE(anim->IsPlaying("Upper"));
    EXPECT_FLOAT_EQ((*anim)["B"]->weight, 1.0f);

    // A clip already playing carries on rather than restarting.
    Step(2, kDt);
    anim->Play("B");
    EXPECT_NEAR((*anim)["B"]->time, 2 * kDt, 1e-5f);

    anim->Play("B", PlayMode::StopAll);
    EXPECT_FALSE(anim->IsPlaying("Upper"));
}

TEST_F(AnimationTest, CrossFadeIsHalfwayAfterHalfTheFade) {
    anim->AddClip(Pose("A", 1, 1, WrapMode::Loop), "A");
    anim->AddClip(Pose("B", 3, 1, WrapMode::Loop), "B");
    anim->Play("A");
    Step(1, kDt);
    EXPECT_NEAR(hips->localPosition().x, 1.0f, 1e-5f);

    anim->CrossFade("B");  // 0.3 s by default
    Step(3, kDt);          // 0.15 s
    EXPECT_NEAR((*anim)["A"]->weight, 0.5f, 1e-4f);
    EXPECT_NEAR((*anim)["B"]->weight, 0.5f, 1e-4f);
    // Both weights are 0.5 after 0.15 of 0.3 s, so the hips sit at 0.5 * 1 + 0.5 * 3 = 2.
    EXPECT_NEAR(hips->localPosition().x, 2.0f, 1e-3f);
    EXPECT_TRUE(anim->IsPlaying("A"));  // still fading out

    Step(4, kDt);  // past the end of the fade
    EXPECT_FALSE(anim->IsPlaying("A"));
    EXPECT_FLOAT_EQ((*anim)["B"]->weight, 1.0f);
    EXPECT_NEAR(hips->localPosition().x, 3.0f, 1e-5f);
}

TEST_F(AnimationTest, CrossFadeFromNothingBlendsFromTheCurrentPose) {
    anim->AddClip(Pose("B", 3, 1, WrapMode::Loop), "B");
    hips->SetLocalPosition(Vector3(1, 0, 0));
    anim->CrossFade("B", 0.2f);
    Step(2, kDt);  // weight 0.5 of B, the rest keeps the pose the bone had
    EXPECT_NEAR((*anim)["B"]->weight, 0.5f, 1e-4f);
    // Only bounds are checked, as the exact x depends on which pose fills the missing weight: the
    // starting one gives 0.5 * 1 + 0.5 * 3 = 2, the previous frame's, 1.5 after one step, gives
    // 2.25.
    EXPECT_GT(hips->localPosition().x, 1.0f);
    EXPECT_LT(hips->localPosition().x, 3.0f);
}

TEST_F(AnimationTest, CrossFadeQueuedWaitsForAOnceClipToFinish) {
    anim->AddClip(Pose("Swing", 2, 0.5f, WrapMode::Once), "Swing");
    anim->AddClip(Pose("Run", 4, 1, WrapMode::Loop), "Run");
    anim->Play("Swing");
    Step(2, kDt);
    for (int i = 0; i < 3; ++i) anim->CrossFadeQueued("Run", 0.3f);  // asked every step, queued once
    EXPECT_EQ(anim->queuedCount(), 1);
    EXPECT_FALSE(anim->IsPlaying("Run"));

    Step(7, kDt);  // 0.45 s: the swing still runs
    EXPECT_TRUE(anim->IsPlaying("Swing"));
    EXPECT_FALSE(anim->IsPlaying("Run"));

    Step(1, kDt);  // 0.5 s: the swing ends on its last frame and the run begins
    EXPECT_FALSE(anim->IsPlaying("Swing"));
    // The run adds nothing yet in the step that starts it, so the hips still show the swing's x of
    // 2 and do not jump.
    EXPECT_NEAR(hips->localPosition().x, 2.0f, 1e-5f);
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_EQ(anim->queuedCount(), 0);
    Step(7, kDt);  // the run has faded in
    EXPECT_FLOAT_EQ((*anim)["Run"]->weight, 1.0f);
    EXPECT_NEAR(hips->localPosition().x, 4.0f, 1e-5f);
}

TEST_F(AnimationTest, CrossFadeQueuedNeverStartsBehindALoop) {
    anim->AddClip(Pose("Idle", 1, 1, WrapMode::Loop), "Idle");
    anim->AddClip(Pose("Run", 4, 1, WrapMode::Loop), "Run");
    anim->Play("Idle");
    anim->CrossFadeQueued("Run");
    // Five seconds are five rounds of the one-second loop: reaching the end of a round does not
    // count as finishing.
    StepSeconds(5.0f, kDt);
    EXPECT_FALSE(anim->IsPlaying("Run"));
    EXPECT_TRUE(anim->IsPlaying("Idle"));

    // Once the loop is stopped by someone, the queued clip may go.
    anim->Stop("Idle");
    Step(1, kDt);
    EXPECT_TRUE(anim->IsPlaying("Run"));
}

TEST_F(AnimationTest, QueueModesAndStop) {
    anim->AddClip(Pose("Swing", 2, 0.5f), "Swing");
    anim->AddClip(Pose("Idle", 1, 1, WrapMode::Loop), "Idle");
    anim->AddClip(Pose("Run", 4, 1, WrapMode::Loop), "Run");

    anim->CrossFadeQueued("Idle");  // nothing plays: starts at once
    EXPECT_TRUE(anim->IsPlaying("Idle"));

    anim->Play("Swing");
    anim->CrossFadeQueued("Run", 0.3f, QueueMode::PlayNow);
    EXPECT_TRUE(anim->IsPlaying("Run"));

    anim->Play("Swing");
    anim->CrossFadeQueued("Idle");
    anim->Stop();  // forgets the queue too
    EXPECT_EQ(anim->queuedCount(), 0);
    Step(20, kDt);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, TheLatestQueuedRequestWins) {
    anim->AddClip(Pose("Swing", 2, 0.2f), "Swing");
    anim->AddClip(Pose("Idle", 1, 1, WrapMode::Loop), "Idle");
    anim->AddClip(Pose("Run", 4, 1, WrapMode::Loop), "Run");
    anim->Play("Swing");
    anim->CrossFadeQueued("Idle");
    anim->CrossFadeQueued("Run");
    anim->CrossFadeQueued("Idle");  // stood still again: idle goes to the back
    // 0.6 s covers the 0.2 s swing and the default 0.3 s fade, so a clip being faded out would be
    // gone too. Ignoring the second Idle as a duplicate would have left Run as the latest request.
    Step(12, kDt);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FALSE(anim->IsPlaying("Run"));
}

TEST_F(AnimationTest, HigherLayersOverrideWhereTheyCarryWeight) {
    struct Case {
        float upperWeight;
        float hipsX;
    } cases[] = {{1.0f, 5.0f}, {0.25f, 2.0f}, {0.0f, 1.0f}};
    anim->AddClip(Pose("Base", 1, 1, WrapMode::Loop), "Base");
    AnimationState* upper = anim->AddClip(Pose("Upper", 5, 1, WrapMode::Loop), "Upper");
    upper->layer = 1;
    anim->Play("Base");
    anim->Play("Upper");  // a different layer: Base keeps playing
    for (const Case& c : cases) {
        // A layer takes its weight and leaves the rest to the layer below: 0.25 * 5 + 0.75 * 1 =
        // 2. At full weight Base is hidden, not stopped.
        upper->weight = c.upperWeight;
        Step(1, kDt);
        EXPECT_NEAR(hips->localPosition().x, c.hipsX, 1e-4f) << "upper weight " << c.upperWeight;
        EXPECT_TRUE(anim->IsPlaying("Base"));
    }
}

TEST_F(AnimationTest, MixingTransformLimitsAStateToASubtree) {
    struct Case {
        bool recursive;
        float spine1X, headX;
    } cases[] = {{true, 5, 5}, {false, 5, 1}};
    for (const Case& c : cases) {
        anim->Stop();
        anim->AddClip(Pose("Base", 1, 1, WrapMode::Loop), "Base");
        AnimationState* upper = anim->AddClip(Pose("Upper", 5, 1, WrapMode::Loop), "Upper");
        upper->layer = 1;
        // Clears the limit set by the previous case, which would otherwise remain if AddClip hands
        // back the same state for the name.
        upper->RemoveMixingTransforms();
        // Upper has curves for the hips and leg too, yet they must stay at Base's 1, as they lie
        // outside the subtree. Without recursion the limit covers Spine1 alone, so the head falls
        // back to 1.
        upper->AddMixingTransform(figure->transform()->Find(kSpine1), c.recursive);
        anim->Play("Base");
        anim->Play("Upper");
        Step(1, kDt);
        EXPECT_NEAR(hips->localPosition().x, 1.0f, 1e-5f);
        EXPECT_NEAR(leg->localPosition().x, 1.0f, 1e-5f);
        EXPECT_NEAR(spine1->localPosition().x, c.spine1X, 1e-5f);
        EXPECT_NEAR(head->localPosition().x, c.headX, 1e-5f) << "recursive " << c.recursive;
    }
}

TEST_F(AnimationTest, WrapModesPastTheEnd) {
    struct Case {
        WrapMode mode;
        float hipsX;
        bool playing;
    } cases[] = {
        {WrapMode::Once, 1.0f, false},  // shows its last frame, then stops
        {WrapMode::Default, 1.0f, false},
        {WrapMode::Loop, 0.25f, true},
        {WrapMode::PingPong, 0.75f, true},
        {WrapMode::ClampForever, 1.0f, true},
    };
    for (const Case& c : cases) {
        AnimationState* s = anim->AddClip(Ramp("Ramp", c.mode), "Ramp");
        anim->Play("Ramp");
        // Set after Play, so that one step lands at 1.25 s of a 1 s clip: Loop gives 1.25 - 1 =
        // 0.25, PingPong runs back to 2 - 1.25 = 0.75.
        s->time = 1.2f;
        Step(1, kDt);  // 1.25 s
        EXPECT_NEAR(hips->localPosition().x, c.hipsX, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_EQ(anim->IsPlaying("Ramp"), c.playing) << static_cast<int>(c.mode);
        anim->Stop();
    }
}

// With a length of 2 s, PingPong repeats every 4 s: 2.5 s mirrors to 4 - 2.5 = 1.5, and 4.5 s is
// 0.5 s into the next round. Loop wraps a negative time from the end, -0.5 + 2 = 1.5, as playing
// backwards needs; Once clamps it to 0.
TEST(WrapClipTime, MapsStateTimeIntoTheClip) {
    struct Case {
        WrapMode mode;
        float time, expected;
    } cases[] = {
        {WrapMode::Once, 2.5f, 2.0f},     {WrapMode::Once, -1.0f, 0.0f},   {WrapMode::Loop, 4.5f, 0.5f},
        {WrapMode::Loop, -0.5f, 1.5f},    {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
        {WrapMode::ClampForever, 9.0f, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WrapClipTime(c.time, 2.0f, c.mode), c.expected, 1e-5f) << c.time;
    EXPECT_EQ(WrapClipTime(3.0f, 0.0f, WrapMode::Loop), 0.0f);  // an empty clip has one frame
}

TEST_F(AnimationTest, SpeedAndNormalizedTime) {
    AnimationState* s = anim->AddClip(Ramp("Ramp", WrapMode::Loop), "Ramp");
    s->speed = 2.0f;
    anim->Play("Ramp");
    Step(5, kDt);  // 0.25 s at double speed
    EXPECT_NEAR(s->time, 0.5f, 1e-5f);
    EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(hips->localPosition().x, 0.5f, 1e-4f);

    s->speed = 0.0f;
    // Speed 0 keeps the clip playing but holds its time, so the next step samples just the frame
    // set here.
    s->SetNormalizedTime(0.8f);
    Step(1, kDt);
    EXPECT_NEAR(hips->localPosition().x, 0.8f, 1e-4f);

    s->speed = -1.0f;  // backwards
    Step(4, kDt);
    EXPECT_NEAR(hips->localPosition().x, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(s->length(), 1.0f);
}

TEST_F(AnimationTest, PausedTimeHoldsEveryClip) {
    AnimationState* s = anim->AddClip(Ramp("Ramp", WrapMode::Loop), "Ramp");
    anim->CrossFade("Ramp");
    Step(2, kDt);
    // Time and weight are caught mid-fade, 0.1 s into 0.3 s, so either would show a change if the
    // pause did not reach it.
    float t = s->time, w = s->weight;
    Time::timeScale = 0.0f;
    Step(10, kDt);
    EXPECT_EQ(s->time, t);
    EXPECT_EQ(s->weight, w);
}

TEST_F(AnimationTest, AMissingClipIsSkippedWithOneLogLine) {
    anim->AddClip(Pose("A", 1, 1, WrapMode::Loop), "A");
    anim->Play("A");
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(anim->Play("Nope"));
        anim->CrossFade("Nope");
        anim->CrossFadeQueued("Nope");
        Step(1, kDt);
    }
    EXPECT_EQ(Log::Count("'Nope'"), 3);  // one line for each operation asked, however often
    EXPECT_EQ(Log::Count("Play('Nope')"), 1);
    EXPECT_EQ((*anim)["Nope"], nullptr);
    EXPECT_TRUE(anim->IsPlaying("A"));
    EXPECT_FALSE(anim->IsPlaying("Nope"));
    EXPECT_EQ(anim->AddClip(nullptr, "Empty"), nullptr);
}

TEST_F(AnimationTest, AMissingBoneSkipsOnlyItsCurves) {
    auto clip = Ramp("Tail", WrapMode::Loop);
    clip->AddPositionKey("b_Bip/b_Tail", 0.0f, Vector3(9, 9, 9));
    anim->AddClip(clip, "Tail");
    anim->Play("Tail");
    // The missing tail is met in 12 steps but logged once, while the hips curve of the same clip
    // goes on to 12 * 0.05 = 0.6.
    Step(12, kDt);
    EXPECT_NEAR(hips->localPosition().x, 0.6f, 1e-4f);
    EXPECT_EQ(Log::Count("b_Bip/b_Tail"), 1);
}

TEST_F(AnimationTest, ABoneDestroyedWhilePlayingIsDroppedSafely) {
    anim->AddClip(Pose("A", 1, 1, WrapMode::Loop), "A");
    anim->Play("A");
    Step(2, kDt);
    GameObject::Destroy(head->gameObject());
    Step(3, kDt);
    EXPECT_EQ(Log::Count("b_Head"), 1);
    EXPECT_NEAR(spine1->localPosition().x, 1.0f, 1e-5f);
    // A bone put back at the same path is picked up again.
    Transform* newHead = GameObject::Create("b_Head", spine1)->transform();
    Step(1, kDt);
    EXPECT_NEAR(newHead->localPosition().x, 1.0f, 1e-5f);
}

TEST_F(AnimationTest, EulerKeysTurnPastHalfAWay) {
    auto clip = std::make_shared<AnimationClip>("Spin");
    clip->AddEulerKey(kHips, 0.0f, Vector3(0, 0, 0));
    clip->AddEulerKey(kHips, 1.0f, Vector3(0, 270, 0));
    AnimationState* s = anim->AddClip(clip, "Spin");
    s->speed = 0.0f;
    s->time = 0.5f;
    // Play starts from the time set beforehand. Euler channels are interpolated as plain angles,
    // so halfway to 270 is 135; quaternions would take the short way, 90 degrees back, and give
    // 315.
    anim->Play("Spin");
    Step(1, kDt);
    EXPECT_NEAR(hips->localEulerAngles().y, 135.0f, 1e-2f);
}

TEST_F(AnimationTest, RotationsBlendTheShortWay) {
    auto a = std::make_shared<AnimationClip>("A");
    auto b = std::make_shared<AnimationClip>("B");
    a->AddRotationKey(kHips, 0.0f, Quat::Euler(0, 10, 0));
    b->AddRotationKey(kHips, 0.0f, -Quat::Euler(0, 50, 0));  // the same turn, other hemisphere
    anim->AddClip(a, "A");
    anim->AddClip(b, "B");
    // Blend with a fade of 0 needs no time to reach its weight and leaves other clips playing, so
    // A and B share the pose half and half.
    anim->Blend("A", 0.5f, 0.0f);
    anim->Blend("B", 0.5f, 0.0f);
    Step(1, kDt);
    // Midway between 10 and 50 is 30. Summing the stored quaternions without flipping one would
    // nearly cancel w and end near 210 degrees.
    EXPECT_NEAR(hips->localEulerAngles().y, 30.0f, 0.5f);
}

TEST_F(AnimationTest, PlayAutomaticallyPlaysTheDefaultClipOnStart) {
    GameObject* lamp = GameObject::Create("Lamp");
    GameObject::Create("b_Bip", lamp->transform());
    GameObject::Create("b_Hips", lamp->transform()->Find("b_Bip"));
    auto* a = lamp->AddComponent<Animation>();
    // Only the default clip is set, with no AddClip or Play: the component has to take it up and
    // start it by itself in the first step.
    a->clip = Ramp("Glow", WrapMode::Loop);
    Step(1, kDt);
    EXPECT_TRUE(a->IsPlaying("Glow"));
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(anim->isPlaying());  // the figure's automatic play is off
}

// A component whose float property clips can drive by name, as an image's alpha would be.
class Fader : public Component, public AnimatedPropertyHost {
public:
    float alpha = 1.0f;
    // The index returned here is what the getter and setter take, and -1 means the name is not
    // offered. With a single property they can ignore it.
    int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return alpha; }
    void SetAnimatedProperty(int, float value) override { alpha = value; }
};

TEST_F(AnimationTest, NamedPropertyCurvesDriveComponentsAndTheActiveFlag) {
    GameObject* overlay = GameObject::Create("Overlay", figure->transform());
    auto* fader = overlay->AddComponent<Fader>();
    GameObject* badge = GameObject::Create("Badge", overlay->transform());

    auto clip = std::make_shared<AnimationClip>("FadeBlack");
    clip->SetCurve("Overlay", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    AnimationCurve shown({{0.0f, 0.0f}, {0.5f, 1.0f}}, CurveInterpolation::Constant);
    // The active flag belongs to the game object, so no component offers it. Constant keys hold 0
    // until 0.5 s: the badge is off at 0.25 s and on at 0.55 s, which means the clip must still
    // reach it while it is inactive.
    clip->SetCurve("Overlay/Badge", "active", shown);
    clip->SetCurve("Overlay", "glow", AnimationCurve::Constant(1.0f));  // nobody offers "glow"
    anim->AddClip(clip, "FadeBlack");
    anim->Play("FadeBlack");
    Step(5, kDt);  // 0.25 s
    EXPECT_NEAR(fader->alpha, 0.25f, 1e-4f);
    EXPECT_FALSE(badge->activeSelf());
    Step(6, kDt);  // 0.55 s
    EXPECT_NEAR(fader->alpha, 0.55f, 1e-4f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(Log::Count("'glow'"), 1);
}

}  // namespace

namespace {

// Records the hips' x as Update and LateUpdate see it.
class PoseWatcher : public Component {
public:
    Transform* bone = nullptr;
    // -1 lies outside the ramp, so a callback that never ran shows up.
    float inUpdate = -1.0f, inLateUpdate = -1.0f;
    void Update() override { inUpdate = bone->localPosition().x; }
    void LateUpdate() override { inLateUpdate = bone->localPosition().x; }
};

TEST_F(AnimationTest, ClipsApplyAfterUpdateAndBeforeLateUpdate) {
    auto* watcher = figure->AddComponent<PoseWatcher>();
    watcher->bone = hips;
    anim->AddClip(Ramp("Ramp", WrapMode::Loop), "Ramp");
    anim->Play("Ramp");
    Step(2, kDt);
    // Update runs before the clips are sampled, so it sees x from the first step, 0.05; LateUpdate
    // sees the second, 0.1.
    EXPECT_NEAR(watcher->inUpdate, kDt, 1e-4f);  // last frame's pose
    EXPECT_NEAR(watcher->inLateUpdate, 2 * kDt, 1e-4f);
}

TEST_F(AnimationTest, AClipMaySwitchItsOwnObjectOff) {
    auto clip = std::make_shared<AnimationClip>("Vanish");
    // An empty path means the object that carries the Animation. At 0.1 s the figure goes off, and
    // its own player with it, in the middle of the system's pass.
    clip->SetCurve("", "active", AnimationCurve({{0.0f, 1.0f}, {0.1f, 0.0f}}, CurveInterpolation::Constant));
    anim->AddClip(clip, "Vanish");
    anim->Play("Vanish");
    GameObject* other = GameObject::Create("Other");
    Transform* otherBip = GameObject::Create("b_Bip", other->transform())->transform();
    Transform* otherHips = GameObject::Create("b_Hips", otherBip)->transform();
    auto* second = other->AddComponent<Animation>();
    second->AddClip(Ramp("Ramp", WrapMode::Loop), "Ramp");
    second->Play("Ramp");
    Step(4, kDt);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_NEAR(otherHips->localPosition().x, 4 * kDt, 1e-4f);  // the pass went on past it
    figure->SetActive(true);  // back on: it plays again
    // Read without a step in between: turning the figure on counts its player again at once.
    EXPECT_EQ(AnimationSystem::playerCount(), 2);
}

}  // namespace
