/*
 * Plays the serve animation of the container and follows its held ball through toss, strike and
 * disappearance, then starts a second serve to see that nothing is left over from the first. The
 * checks depend on the time since Play, so the steps add up: 0.3, 0.5 and 0.7 seconds.
 */
#include <gtest/gtest.h>

#include "core/tennis_ball_serve_container.h"
#include "platform/render/mesh_renderer.h"
#include "tests/core/ball_test_support.h"

namespace {
// The animation system joins the engine by itself with the container's animator.
using ServeContainer = BallTest;

TEST_F(ServeContainer, PlayShowsTheTossAndStrikeThenHidesTheBall) {
    TennisBallServeContainer* c = TennisBallServeContainer::Instance;
    ASSERT_NE(c, nullptr);
    Transform* held = c->transform()->Find("Ball");
    ASSERT_NE(held, nullptr);
    Renderer* look = c->_ballRenderer;
    ASSERT_NE(look, nullptr);
    auto* trail = c->gameObject()->AddComponent<MeshRenderer>();
    c->_trailerRenderer = trail;
    c->SetInactive();
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(trail->enabled());

    // A turn of 180 degrees makes the container face toward negative z, so the strike must carry
    // the ball from z = 12 to below 10.
    c->Play({2, 1.35f, 12}, {0, 180, 0});
    EXPECT_TRUE(look->enabled());
    EXPECT_TRUE(trail->enabled());
    EXPECT_NEAR(c->transform()->position().z, 12.0f, 1e-4f);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 180.0f, 1e-3f);
    StepSeconds(0.3f);
    EXPECT_GT(held->position().y, 2.5f) << "tossed up";
    StepSeconds(0.2f);
    EXPECT_LT(held->position().z, 10.0f) << "struck along the server's facing, toward the player";
    StepSeconds(0.2f);
    EXPECT_FALSE(held->gameObject()->activeSelf()) << "gone once the real ball takes over";

    // The first serve left the ball inactive, so Play itself must switch it on again.
    c->Play({0, 1.35f, -12}, {0, 0, 0});
    Step(1);
    EXPECT_TRUE(held->gameObject()->activeSelf()) << "a new serve starts over";
    EXPECT_LT(held->position().y, 2.0f);
}
}  // namespace
