/*
 * Checks in a started match how the ball deals with the objects around it: the loose physics ball
 * that training leaves behind, the shadow that follows it, and the net. Each case places the real
 * ball, triggers one action and steps the engine until physics has settled the outcome.
 */
#include <gtest/gtest.h>

#include "core/shadow_tennis_ball.h"
#include "platform/physics/limit_rigidbody_velocity.h"
#include "tests/core/ball_test_support.h"

namespace {
TEST_F(BallTest, TrainingLeavesAFarBallLyingAsARealPhysicsBall) {
    GameModel::TennisGameMode = TennisGameMode::Training;
    PlaceBall({3, 1.0f, 16});
    gm->StartActionTrainingMachineServe();
    GameObject* loose = GameObject::Find("TennisBallPhysics");
    ASSERT_NE(loose, nullptr);
    auto* looseBody = loose->GetComponent<Rigidbody>();
    ASSERT_NE(looseBody, nullptr);
    EXPECT_FALSE(looseBody->isKinematic());
    EXPECT_NE(loose->GetComponent<LimitRigidbodyVelocity>(), nullptr);
    // The real ball is moved far up, so only the loose one is left on the court.
    EXPECT_GT(ball->transform()->position().y, 100.0f) << "the real ball is out of sight";
    StepSeconds(3.0f);
    EXPECT_NEAR(loose->transform()->position().y, 0.3f, 0.02f) << "fell and lies on the ground";
    EXPECT_NEAR(loose->transform()->position().z, 16.0f, 0.5f);

    GameObject* shadow = GameObject::Find("TennisBallPhysicsShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetComponent<ShadowTennisBall>()->TennisBall, loose->transform());
    EXPECT_NEAR(shadow->transform()->position().x, loose->transform()->position().x, 1e-4f);
    EXPECT_NEAR(shadow->transform()->position().z, loose->transform()->position().z, 1e-4f);
}

TEST_F(BallTest, TheNetStopsAFreeBallAndGivesThePointAgainstItsHitter) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    PlaceBall({0, 0.6f, -3});
    // The only point lies 0.1 ahead, so one frame uses up the chain and frees the ball. The
    // velocity is set after that, once physics moves the body.
    Hit(Chain({{0, 0.6f, -2.9f}}));
    Step(1);
    ASSERT_TRUE(Free());
    rb->SetVelocity({0, 0, 12});
    StepSeconds(1.0f);
    EXPECT_LT(ball->transform()->position().z, 0.0f) << "did not pass the net";
    EXPECT_EQ(Player2Points(), 1);
}
}  // namespace
