#pragma once
// A started match with helpers to hand the real ball chains of points and to read its state.
#include <string>
#include <vector>

#include "core/ball_trajectory.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_factory.h"
#include "platform/physics/rigidbody.h"
#include "tests/match_support.h"

class BallTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        ball = TennisBall::Instance;
        court = TennisCourtVisuals::Instance;
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(court, nullptr);
        rb = ball->GetComponent<Rigidbody>();
        ASSERT_NE(rb, nullptr);
    }
    // A chain through these world positions.
    BallTrajectory* Chain(const std::vector<Vector3>& points, int firstBounce = 12) {
        GameObject* root = GameObject::Create("TestChain");
        auto* t = root->AddComponent<BallTrajectory>();
        t->PointOfFirstBounce = firstBounce;
        for (const Vector3& p : points) {
            GameObject* o = GameObject::Create("P", root->transform());
            o->transform()->SetPosition(p);
            t->Points.push_back(o->transform());
        }
        return t;
    }
    // Takes the ball from the hand and puts it under the court at a world position, as a hitter does.
    void PlaceBall(const Vector3& at) {
        ball->transform()->SetParent(court->transform(), true);
        ball->transform()->SetPosition(at);
    }
    void Hit(BallTrajectory* t, float speedMultiplier = 1.0f) { ball->OnPlayerHitBall(nullptr, t, speedMultiplier); }
    // Sets the ball free where it is, and lets physics take it until the point is decided.
    void Drop(const Vector3& at) {
        PlaceBall(at);
        ball->_oldPos = at;  // at rest: no push
        ball->EnableRigidbodyPhysics();
    }
    bool Flying() const { return ball->action() == &TennisBall::ActionFlyAlongTrajectory; }
    bool Free() const { return ball->action() == &TennisBall::ActionFreePhysics; }
    int Player1Points() { return score().PointsPlayer1; }
    int Player2Points() { return score().PointsPlayer2; }

    TennisBall* ball = nullptr;
    TennisCourtVisuals* court = nullptr;
    Rigidbody* rb = nullptr;
};
