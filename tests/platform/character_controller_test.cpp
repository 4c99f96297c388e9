/*
 * Drives a capsule-shaped figure through small scenes and checks where it ends up and what it
 * reports touching. The movement tests build the scene, run one physics step, then call Move with
 * a displacement per call and read position, grounded state and collision flags. The last test
 * turns this round: the figure stands still and a free ball flies into it.
 */
#include <gtest/gtest.h>

#include "platform/physics/character_controller.h"
#include "tests/platform/physics_test_support.h"

namespace {
class CharacterControllerTest : public PhysicsTest {
protected:
    // With height 2 and its centre 1 above the origin, the capsule spans y 0 to 2, so a transform
    // height of 0 means standing on ground whose top is at 0.
    CharacterController* Figure(const Vector3& at) {
        GameObject* f = GameObject::Create("Figure");
        f->transform()->SetPosition(at);
        auto* cc = f->AddComponent<CharacterController>();
        cc->radius = 0.5f;
        cc->height = 2.0f;
        cc->center = {0, 1, 0};  // the figure's origin is at its feet
        return cc;
    }
    static GameObject* Wall(float x) {
        GameObject* w = GameObject::Create("Wall");
        // Shifting the centre by half the width puts the near face exactly at x. Wall(2) therefore
        // stops a figure of radius 0.5 at x = 1.5.
        w->transform()->SetPosition({x + 0.5f, 1, 0});
        w->AddComponent<BoxCollider>()->size = {1, 4, 40};
        return w;
    }
};

TEST_F(CharacterControllerTest, StandsOnTheGround) {
    Ground();
    CharacterController* cc = Figure({0, 2, 0});
    Steps(1);
    // The moves ask for 6 units down over a drop of 2, so the later ones press into the ground.
    for (int i = 0; i < 60; ++i) {
        cc->Move({0, -0.1f, 0});
        Steps(1);
    }
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & CollisionBelow);
    // Walking with gravity keeps it on the ground and moving.
    cc->Move({0.2f, -0.1f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().x, 0.2f, 1e-3f);
    EXPECT_NEAR(cc->velocity().x, 0.2f / Time::deltaTime, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    Wall(2.0f);
    CharacterController* cc = Figure({0, 0, 0});
    Steps(1);
    // Forty moves ask for 4 units on both axes; the wall may take only the x part.
    for (int i = 0; i < 40; ++i) {
        cc->Move({0.1f, 0, 0.1f});
        Steps(1);
    }
    const Vector3 p = cc->transform()->position();
    EXPECT_LE(p.x, 1.5f + 1e-3f) << "stopped by the wall";
    EXPECT_GT(p.x, 1.4f) << "stopped at it, not before";
    EXPECT_GT(p.z, 3.9f) << "kept going along it";
    EXPECT_TRUE(cc->collisionFlags() & CollisionSides);
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, IgnoresTriggersSeparatedLayersAndFreeBodies) {
    // A solid wall at 1 would stop the figure at 0.5; fifty unhindered moves of 0.1 reach 5.
    GameObject* zone = Wall(1.0f);
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* ghost = Wall(2.0f);
    ghost->layer = 5;
    Physics::IgnoreLayerCollision(5, 0, true);
    GameObject* ball = Ball("Ball", {3.0f, 1.0f, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    CharacterController* cc = Figure({0, 0, 0});
    Steps(1);
    for (int i = 0; i < 50; ++i) cc->Move({0.1f, 0, 0});
    EXPECT_NEAR(cc->transform()->position().x, 5.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, ABallBouncesOffTheFigure) {
    CharacterController* cc = Figure({0, 0, 0});
    auto* rec = cc->gameObject()->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 1, 3}, 0.3f);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, -5});
    Steps(60);
    // Contact comes at a centre distance of 0.5 + 0.3 = 0.8, so 0.7 leaves some slack. Unhindered,
    // the ball would be on the far side by now.
    EXPECT_GT(ball->transform()->position().z, 0.7f) << "the ball did not pass through";
    EXPECT_EQ(rec->collisions, 1);
    EXPECT_EQ(rec->lastOther, "Ball");
}
}  // namespace
