/*
 * Drives the physics engine from outside: each test builds a few objects, runs a counted number of
 * 0.02 s steps and compares positions, velocities and contact counts with expected values. Fifty
 * steps make one second, so a fall of h units lasts about sqrt(2h / 9.81) seconds, and the step
 * counts leave room for that. Contacts are read from recorder components attached before the first
 * step. The layer matrix, the time scale and the physics world are global, so a test that changes
 * them acts on more than its own objects.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/physics/capsule_collider.h"
#include "platform/physics/limit_rigidbody_velocity.h"
#include "platform/physics/plane_collider.h"
#include "tests/platform/physics_test_support.h"

namespace {
// One row of the force table: the push, the mass it acts on and the velocity it must give a body
// that starts at rest.
struct ForceCase {
    ForceMode mode;
    Vector3 force;
    float mass;
    Vector3 expected;  // velocity after one 0.02 s step
};
// These names become part of the test names, where gtest accepts only letters, digits and
// underscores and no duplicates, so a new mode needs a distinct name here.
const char* ModeName(ForceMode m) {
    switch (m) {
        case ForceMode::Force: return "Force";
        case ForceMode::Acceleration: return "Acceleration";
        case ForceMode::Impulse: return "Impulse";
        case ForceMode::VelocityChange: return "VelocityChange";
    }
    // Reached only by a value outside the four cases; it gives every path a return value.
    return "Unknown";
}
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ForceCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << ModeName(c.mode); }

class AddForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceModes, ChangeVelocityAtTheNextStep) {
    const ForceCase& c = GetParam();
    GameObject* ball = Ball("Ball", {0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->mass = c.mass;
    // With gravity on, each step would add about -0.196 to the y velocity and hide the effect of
    // the force.
    rb->SetUseGravity(false);
    rb->AddForce(c.force, c.mode);
    EXPECT_EQ(rb->velocity(), Vector3(0)) << "a force waits for the physics step";
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, c.expected.z, 1e-4f);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f) << "a force acts for one step only";
}

INSTANTIATE_TEST_SUITE_P(Physics, AddForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, {100, 0, -50}, 2, {1, 0, -0.5f}},
                                           ForceCase{ForceMode::Acceleration, {100, 0, 0}, 2, {2, 0, 0}},
                                           ForceCase{ForceMode::Impulse, {3, 4, 0}, 2, {1.5f, 2, 0}},
                                           ForceCase{ForceMode::VelocityChange, {0, 0, 7}, 5, {0, 0, 7}}),
                         [](const auto& p) { return std::string(ModeName(p.param.mode)); });

// Ten steps are 0.2 s, enough for a speed near 1.96. The ground's top is at y = 0, so a ball of
// radius 0.5 must come to rest with its centre at 0.5; the fall of 4.5 takes about one of the four
// seconds allowed.
TEST_F(PhysicsTest, BodyFallsUnderGravityAndComesToRestOnAGroundBox) {
    Ground();
    GameObject* ball = Ball("Ball", {0, 5, 0}, 0.5f);
    auto* rb = ball->GetComponent<Rigidbody>();
    Steps(10);
    EXPECT_LT(ball->transform()->position().y, 5.0f);
    EXPECT_LT(rb->velocity().y, -1.0f);
    Steps(200);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

// The peak is recorded only from the first touch on, otherwise the starting height of 3 would pass
// for a bounce.
TEST_F(PhysicsTest, BouncyBallBouncesAndStillSettles) {
    Ground();
    GameObject* ball = Ball("Ball", {0, 3, 0}, 0.3f);
    ball->GetComponent<SphereCollider>()->bounciness = 0.6f;
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->drag = 0.2f;
    rb->angularDrag = 1.0f;
    float highestAfterTouch = 0.0f;
    bool touched = false;
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        float y = ball->transform()->position().y;
        // The centre rests at the radius, 0.3; the extra 0.05 catches a touch that falls between
        // two steps.
        if (y < 0.35f) touched = true;
        if (touched) highestAfterTouch = std::max(highestAfterTouch, y);
    }
    EXPECT_TRUE(touched);
    EXPECT_GT(highestAfterTouch, 0.6f) << "it bounced";
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.03f);
}

// The step counter belongs to the world and keeps running, so only differences from its earlier
// value are compared. Exactly five steps after the pause also show that the 30 paused frames left
// no time to catch up on.
TEST_F(PhysicsTest, TimeScaleZeroRunsNoStep) {
    GameObject* ball = Ball("Ball", {0, 5, 0});
    Time::timeScale = 0.0f;
    const int before = PhysicsWorld::Get().stepCount();
    Steps(30);
    EXPECT_EQ(PhysicsWorld::Get().stepCount(), before);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 5.0f);
    Time::timeScale = 1.0f;
    Steps(5);
    EXPECT_EQ(PhysicsWorld::Get().stepCount(), before + 5);
}

// Two speeds could leak into the dynamic body: the 3 units per second set before the switch, and
// the 50 per second implied by moving 1 unit each 0.02 s step. With gravity off, any drift in the
// last three steps would reveal one of them.
TEST_F(PhysicsTest, SwitchingFromKinematicToDynamicStartsAtRest) {
    GameObject* ball = Ball("Ball", {0, 5, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({3, 0, 0});
    Steps(2);
    rb->SetKinematic(true);
    for (int i = 0; i < 5; ++i) {  // carried fast by game code while kinematic
        ball->transform()->Translate({1, 0, 0});
        Steps(1);
    }
    rb->SetKinematic(false);
    EXPECT_EQ(rb->velocity(), Vector3(0));
    const Vector3 at = ball->transform()->position();
    Steps(3);
    EXPECT_NEAR(glm::length(ball->transform()->position() - at), 0.0f, 1e-4f);
}

// The pusher travels 100 * 0.05 = 5 units, from -3 to 2, at 2.5 units per second. The 20 steps
// before that let the crate settle on the ground.
TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesADynamicOne) {
    Ground();
    GameObject* pusher = GameObject::Create("Pusher");
    pusher->transform()->SetPosition({-3, 0.5f, 0});
    pusher->AddComponent<BoxCollider>();
    auto* prb = pusher->AddComponent<Rigidbody>();
    prb->SetKinematic(true);
    // This recorder sits on the pusher, not on the crate, so the name it stores last is the
    // crate's.
    auto* pushed = pusher->AddComponent<ContactRecorder>();
    GameObject* box = GameObject::Create("Crate");
    box->transform()->SetPosition({0, 0.5f, 0});
    box->AddComponent<BoxCollider>();
    box->AddComponent<Rigidbody>();
    Steps(20);
    for (int i = 0; i < 100; ++i) {
        pusher->transform()->Translate({0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f) << "physics never moves a kinematic body";
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-4f);
    EXPECT_GT(box->transform()->position().x, 2.4f) << "the crate was pushed ahead";
    EXPECT_GE(pushed->collisions, 1) << "a kinematic body hears of touching a dynamic one";
    EXPECT_EQ(pushed->lastOther, "Crate");
}

// A position set through the transform must reach the simulation instead of being overwritten by
// the body's old place. The y tolerance is wider because the ball keeps falling, about 0.02 in
// that one step.
TEST_F(PhysicsTest, GameCodeCanMoveADynamicBody) {
    GameObject* ball = Ball("Ball", {0, 5, 0});
    Steps(5);
    ball->transform()->SetPosition({10, 20, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 20.0f, 0.1f);
}

// Two recorders on the ball show that each component gets its own call. The normal is given from
// the receiver's side: up for the ball, down for the ground.
TEST_F(PhysicsTest, ContactIsReportedOnceToEveryComponentOfBothObjects) {
    GameObject* ground = Ground();
    auto* g = ground->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    auto* b1 = ball->AddComponent<ContactRecorder>();
    auto* b2 = ball->AddComponent<ContactRecorder>();
    Steps(200);  // falls, touches, rests on the ground for seconds
    EXPECT_EQ(g->collisions, 1);
    EXPECT_EQ(b1->collisions, 1);
    EXPECT_EQ(b2->collisions, 1);
    EXPECT_EQ(g->lastOther, "Ball");
    EXPECT_EQ(b1->lastOther, "Ground");
    EXPECT_GT(b1->lastNormal.y, 0.9f) << "the ball is told the ground pushes it up";
    EXPECT_LT(g->lastNormal.y, -0.9f);
    EXPECT_EQ(b1->triggers, 0);
}

// The first count is asserted because the second only has meaning if the ball landed exactly once
// before being lifted. Lifting it ends the contact, so the next landing counts as a new one.
TEST_F(PhysicsTest, ALeavingAndReturningContactIsReportedAgain) {
    Ground();
    GameObject* ball = Ball("Ball", {0, 2, 0}, 0.3f);
    auto* rec = ball->AddComponent<ContactRecorder>();
    Steps(100);
    ASSERT_EQ(rec->collisions, 1);
    ball->transform()->SetPosition({0, 3, 0});
    Steps(100);
    EXPECT_EQ(rec->collisions, 2);
}

TEST_F(PhysicsTest, TriggerGivesNoContactAndLetsTheBallThrough) {
    GameObject* zone = Ground("Zone");
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* z = zone->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    auto* b = ball->AddComponent<ContactRecorder>();
    Steps(100);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "a trigger stops nothing";
    // Both counters can only grow from zero, so a sum of zero means that neither object had a
    // collision.
    EXPECT_EQ(z->collisions + b->collisions, 0);
    EXPECT_EQ(z->triggers, 1);
    EXPECT_EQ(b->triggers, 1);
    EXPECT_EQ(b->lastOther, "Zone");
}

// The pair is set as (18, 9) and read back as (9, 18): the order of the two layers does not
// matter. Both objects get their layer before the first step.
TEST_F(PhysicsTest, LayersTheMatrixSeparatesNeverTouch) {
    GameObject* ground = Ground();
    ground->layer = 9;
    auto* g = ground->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    ball->layer = 18;
    Physics::IgnoreLayerCollision(18, 9, true);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 18));
    Steps(100);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    EXPECT_EQ(g->collisions, 0);

    // The same pair touches again once the matrix allows it.
    Physics::IgnoreLayerCollision(18, 9, false);
    ball->transform()->SetPosition({0, 2, 0});
    // After two seconds of falling the ball would otherwise begin its second drop at nearly 20
    // units per second.
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(g->collisions, 1);
}

// The ball first rests on the ground in its default layer, so the change has to break an existing
// contact and get a resting body moving. In 20 steps it falls about 0.8, which takes its centre
// from 0.5 to below zero.
TEST_F(PhysicsTest, ChangingAnObjectsLayerTakesEffect) {
    Physics::IgnoreLayerCollision(18, 0, true);
    Ground();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    Steps(100);
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    ball->layer = 18;
    Steps(20);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

// Each box moves 60 * 0.1 = 6 units, so the two swap places and meet at the wall at x = 0 halfway
// through. Without a dynamic body in the pair, no contact is reported.
TEST_F(PhysicsTest, KinematicAndStaticObjectsNeverReportContacts) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    auto* w = wall->AddComponent<ContactRecorder>();
    GameObject* k1 = GameObject::Create("K1");
    k1->transform()->SetPosition({-3, 0, 0});
    k1->AddComponent<BoxCollider>();
    k1->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* r1 = k1->AddComponent<ContactRecorder>();
    GameObject* k2 = GameObject::Create("K2");
    k2->transform()->SetPosition({3, 0, 0});
    k2->AddComponent<BoxCollider>();
    k2->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* r2 = k2->AddComponent<ContactRecorder>();
    for (int i = 0; i < 60; ++i) {  // both sweep through the wall and through each other
        k1->transform()->Translate({0.1f, 0, 0});
        k2->transform()->Translate({-0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(w->collisions + r1->collisions + r2->collisions, 0);
}

TEST_F(PhysicsTest, CallbacksMayDestroyObjectsDuringTheStep) {
    // One ball destroys itself at once on contact, a second destroys the ground it hits,
    // a third asks for its own end-of-frame destruction.
    class SelfDestroy : public Component {
    public:
        // The object is destroyed while its own callback is still running, so the engine must not
        // use it or its components once this returns.
        void OnCollisionEnter(const Collision&) override { GameObject::DestroyImmediate(gameObject()); }
    };
    // The name test matters because this ball goes on to land on the ground, which has to survive.
    // The pointer is checked first because reading the name needs an object.
    class OtherDestroy : public Component {
    public:
        void OnCollisionEnter(const Collision& c) override {
            if (c.gameObject && c.gameObject->name == "Pad") GameObject::DestroyImmediate(c.gameObject);
        }
    };
    // Here the object outlives the callback and goes at the end of the frame.
    class LateDestroy : public Component {
    public:
        void OnCollisionEnter(const Collision&) override { GameObject::Destroy(gameObject()); }
    };
    GameObject* ground = Ground();
    auto* g = ground->AddComponent<ContactRecorder>();
    Ball("A", {-3, 1, 0})->AddComponent<SelfDestroy>();
    Ball("C", {3, 1, 0})->AddComponent<LateDestroy>();
    GameObject* pad = GameObject::Create("Pad");
    pad->transform()->SetPosition({0, 1, 5});
    pad->AddComponent<BoxCollider>();
    Ball("B", {0, 3, 5})->AddComponent<OtherDestroy>();
    Steps(100);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(GameObject::Find("Pad"), nullptr);
    ASSERT_NE(GameObject::Find("B"), nullptr);
    EXPECT_NEAR(GameObject::Find("B")->transform()->position().y, 0.5f, 0.05f) << "B fell on the ground";
    // A and C each touch the ground before they disappear, so at least two contacts are due.
    EXPECT_GE(g->collisions, 2);
    // Only the ground and B are left, so the destroyed objects must have left the physics world
    // too.
    EXPECT_EQ(PhysicsWorld::Get().objectCount(), 2u);
}

// The objects are not destroyed one by one; loading another scene alone must empty the physics
// world.
TEST_F(PhysicsTest, ObjectsLeaveTheWorldWithTheirScene) {
    Ground();
    Ball("Ball", {0, 2, 0});
    EXPECT_EQ(PhysicsWorld::Get().objectCount(), 2u);
    LoadScene("Empty", [] {});
    EXPECT_EQ(PhysicsWorld::Get().objectCount(), 0u);
}

// An inactive collider must let the ball pass, and activating it again must bring it back without
// being rebuilt. The ball is lifted and stopped in between so that the second drop starts like the
// first.
TEST_F(PhysicsTest, DeactivatedObjectsTakeNoPart) {
    GameObject* ground = Ground();
    ground->SetActive(false);
    GameObject* ball = Ball("Ball", {0, 2, 0});
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
    ground->SetActive(true);
    ball->transform()->SetPosition({0, 2, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

// The plane reaches 5 units to each side of its centre, so the ball at x = 7 misses it. The pill's
// rotation is frozen to keep it upright, which puts its centre at half its height.
TEST_F(PhysicsTest, ScaledShapesAndPlaneAndCapsule) {
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<PlaneCollider>();  // 10 x 10 at y = 0
    GameObject* ball = Ball("Ball", {2, 3, 2}, 0.2f);
    ball->transform()->SetLocalScale(Vector3(1.5f));
    GameObject* pill = GameObject::Create("Pill");
    pill->transform()->SetPosition({-2, 3, 0});
    pill->AddComponent<CapsuleCollider>()->height = 2.0f;
    pill->AddComponent<Rigidbody>()->freezeRotation = true;
    GameObject* outside = Ball("Outside", {7, 3, 0}, 0.3f);
    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.03f) << "radius 0.2 at scale 1.5";
    EXPECT_NEAR(pill->transform()->position().y, 1.0f, 0.03f) << "a standing capsule of height 2";
    EXPECT_LT(outside->transform()->position().y, -1.0f) << "the plane ends at 5";
}

// The velocity {30, 0, 40} has length 50 and is scaled by 4 / 50 to {2.4, 0, 3.2}, which keeps the
// ratio of z to x at 4 / 3.
TEST_F(PhysicsTest, LimitRigidbodyVelocityCapsSpeed) {
    GameObject* ball = Ball("Ball", {0, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    ball->AddComponent<LimitRigidbodyVelocity>()->maxSpeed = 4.0f;
    rb->SetVelocity({30, 0, 40});
    Steps(1);
    EXPECT_NEAR(glm::length(rb->velocity()), 4.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().z / rb->velocity().x, 4.0f / 3.0f, 1e-3f) << "direction kept";
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f) << "slower bodies are left alone";
}
}  // namespace

namespace {
// The true radius is 0.25 * 2 = 0.5. If a rebuild applied the scale twice the ball would rest at
// 1.0, and if it lost the scale, at 0.25; each switch between static, kinematic and dynamic could
// bring out such an error.
TEST_F(PhysicsTest, AScaledColliderKeepsItsSizeWhenItsBodyComesAndGoes) {
    Ground();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 2, 0});
    ball->transform()->SetLocalScale(Vector3(2.0f));
    ball->AddComponent<SphereCollider>()->radius = 0.25f;  // static first, then part of a body
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetKinematic(false);
    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    rb->SetEnabled(false);  // static again, then a body again
    rb->SetEnabled(true);
    ball->transform()->SetPosition({0, 2, 0});
    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
}
}  // namespace

namespace {
// The box is centred at y = -0.5, so a height of 3 puts its top at -0.5 + 1.5 = 1 and the resting
// ball at 1.5. Size and isTrigger are plain assignments with no call to announce them, so the
// engine has to notice the change itself.
TEST_F(PhysicsTest, EditingAStaticColliderTakesEffectAtTheNextStep) {
    GameObject* ground = Ground();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    Steps(100);
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    ground->GetComponent<BoxCollider>()->size = {40, 3, 40};  // now 1 higher on top
    // Lifted clear first, since the thicker box now covers the place where the ball was resting.
    ball->transform()->SetPosition({0, 3, 0});
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 1.5f, 0.03f);
    ground->GetComponent<BoxCollider>()->isTrigger = true;
    Steps(60);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}
}  // namespace
