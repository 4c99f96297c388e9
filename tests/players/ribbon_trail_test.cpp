// The racket's ribbon: the shipped "WeaponSingleSword" object, its driver feeding the trail
// every frame, the band it builds and how it lives and fades; and in the match, a swing that
// draws it and a run that does not.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/figures/figures.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "players/racket_ribbon.h"
#include "players/ribbon_trail.h"
#include "tests/players/player_test_support.h"
#include "tests/test_support.h"

class RacketTrail : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        LoadScene("RacketTrailBench", [] { BuildPlayerSceneObjects(); });
        root = GameFactory::Create("WeaponSingleSword", {0, 1, 0});
        ASSERT_NE(root, nullptr);
        Step(1);
        Transform* child = root->transform()->Find("Trail");
        ASSERT_NE(child, nullptr);
        trail = child->gameObject()->GetComponent<RibbonTrail>();
        ASSERT_NE(trail, nullptr);
        ASSERT_TRUE(trail->mesh && trail->meshRenderer && trail->trailMaterial);
    }
    // Moves the racket object by `step` each 1/60 s frame.
    void Swing(int frames, const Vector3& step) {
        for (int i = 0; i < frames; ++i) {
            root->transform()->Translate(step);
            Step(1);
        }
    }
    GameObject* root = nullptr;
    RibbonTrail* trail = nullptr;
};

TEST_F(RacketTrail, AMovingRacketLeavesABandThatFadesFromItsNewestEdge) {
    EXPECT_EQ(RibbonTrail::Instance, trail);
    // The driver started it: from its default lifetime of 2 s down to half a second in 0.4 s.
    EXPECT_NEAR(trail->desiredTime, 0.5f, 1e-6f);
    EXPECT_NEAR(trail->timeTransitionSpeed, (2.0f - 0.5f) / 0.4f, 1e-4f);
    Swing(12, {0.2f, 0, 0});
    // One sample a frame (every frame moved farther than minDistance), and the one it stood at.
    const int n = trail->sectionCount();
    EXPECT_EQ(n, 13);
    Mesh& m = *trail->mesh;
    ASSERT_EQ(m.vertexCount(), static_cast<size_t>(2 * n));
    EXPECT_EQ(m.indexCount(), static_cast<size_t>(6 * (n - 1)));
    // Each sample is an edge of the band across its height; the newest edge is the opaque one.
    const Vector3 across = m.vertices()[1] - m.vertices()[0];
    EXPECT_NEAR(glm::length(Vector3(root->transform()->localToWorldMatrix() * Vector4(across, 0))), trail->height,
                1e-3f);
    EXPECT_FLOAT_EQ(m.colors()[0].a, trail->startColor.a);
    EXPECT_LT(m.colors()[2 * n - 1].a, m.colors()[2].a);
    EXPECT_LT(trail->time, 2.0f) << "easing toward its lifetime";
    EXPECT_GT(trail->time, 0.5f);
    // Held still, it shortens as samples age past the lifetime, and is gone after it.
    Swing(6, {0, 0, 0});
    EXPECT_LT(trail->sectionCount(), n + 1);
    Swing(60, {0, 0, 0});
    EXPECT_EQ(trail->mesh->indexCount(), 0u);
}

TEST_F(RacketTrail, OneSampleDrawsNothingAndLeavesItsTimeWhereItIs) {
    trail->ClearTrail();
    trail->SetTime(0.3f, 0.5f, 1.0f);
    Swing(5, {0, 0, 0});  // standing: the first sample only
    EXPECT_EQ(trail->sectionCount(), 1);
    EXPECT_EQ(trail->mesh->indexCount(), 0u);
    EXPECT_FLOAT_EQ(trail->time, 0.3f);
}

TEST_F(RacketTrail, ClearedItStaysOffUntilStartedAndAFadeShortensItToNothing) {
    trail->ClearTrail();
    EXPECT_EQ(trail->desiredTime, 0.0f);
    Swing(10, {0.2f, 0, 0});
    EXPECT_EQ(trail->sectionCount(), 0);
    EXPECT_EQ(trail->mesh->indexCount(), 0u);

    trail->StartTrail(0.5f, 0.4f);
    EXPECT_FLOAT_EQ(trail->time, 0.01f);
    EXPECT_NEAR(trail->timeTransitionSpeed, 1.25f, 1e-4f);
    trail->SetTime(0.3f, 0.3f, 0.0f);
    Swing(20, {0.2f, 0, 0});
    EXPECT_GT(trail->mesh->indexCount(), 0u);
    trail->FadeOut(0.2f);
    EXPECT_NEAR(trail->timeTransitionSpeed, trail->time / 0.2f, 1e-4f);
    Swing(15, {0.2f, 0, 0});  // a quarter second, still moving
    EXPECT_LT(trail->time, 0.05f);
    EXPECT_EQ(trail->mesh->indexCount(), 0u) << "faded out";
}

TEST_F(RacketTrail, AStallIsTakenAsAFifteenthOfASecond) {
    trail->SetTime(0.3f, 0.6f, 1.0f);
    Swing(3, {0.2f, 0, 0});
    const float before = trail->time;
    root->transform()->Translate({0.2f, 0, 0});
    Step(1, 0.2f);
    EXPECT_NEAR(trail->time - before, RacketRibbon::kMaxFrameTime, 1e-4f);
}

TEST_F(RacketTrail, ItsColourIsItsOwn) {
    trail->SetTrailColor(Color(1, 0, 0, 1));
    EXPECT_EQ(trail->trailMaterial->GetColor("_TintColor").g, 0.0f);
    GameObject* other = GameFactory::Create("WeaponSingleSword", {0, 1, 0});
    Step(1);
    auto* second = other->transform()->Find("Trail")->gameObject()->GetComponent<RibbonTrail>();
    EXPECT_EQ(second->trailMaterial->GetColor("_TintColor").g, 1.0f);
}

// In the match: the ribbon hangs on the player's racket, a swing draws it, and it is gone a
// moment after; running alone draws none.
class RacketTrailInMatch : public PlayerTest {};

TEST_F(RacketTrailInMatch, ASwingDrawsTheRibbonARunDoesNot) {
    StepSeconds(2.5f);
    RibbonTrail* trail = RibbonTrail::Instance;
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->transform()->IsChildOf(figure()));
    // Running to the side while waiting to serve, then stopping: the serve set-up started the
    // trail, but the first swing of the point is what draws.
    attack->LobAttack();
    StepSeconds(0.35f);
    EXPECT_GE(trail->sectionCount(), 5);
    EXPECT_GT(trail->mesh->indexCount(), 0u);
    StepSeconds(1.0f);
    EXPECT_EQ(trail->mesh->indexCount(), 0u) << "faded once the swing is done";
    Input::SetKey(KeyCode::LeftArrow, true);
    StepSeconds(1.0f);
    Input::SetKey(KeyCode::LeftArrow, false);
    EXPECT_EQ(trail->mesh->indexCount(), 0u) << "running drags no ribbon";
}
