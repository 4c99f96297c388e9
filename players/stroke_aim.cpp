/*
 * Turns positions into headings and run targets, and performs the strike itself. A striker creates
 * a slice copy, turns it toward a target and passes it to LaunchBall, which moves the ball to its
 * starting point before the ball is told to follow the copy's trajectory.
 */
#include "players/stroke_aim.h"

#include <cmath>

#include "core/ball_trajectory.h"
#include "core/tennis_ball.h"
#include "core/tennis_ball_serve_container.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/wiring.h"

float StrokeAim::HeadingTo(const Vector3& from, const Vector3& to) {
    Vector3 d = to - from;
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f) return 0.0f;
    // The angle is measured from +z toward +x: a direction along +x gives 90, and one along -x
    // gives -90, which becomes 270.
    return Mathf::Repeat360(std::atan2(d.x, d.z) * Mathf::Rad2Deg);
}

void StrokeAim::FaceFlat(Transform* t, const Vector3& target) {
    t->SetEulerAngles({0, HeadingTo(t->position(), target), 0});
}

Vector3 StrokeAim::RunTarget(const Vector3& b, float netLineZ, float& c) {
    // With the net line at 0 the limit is 1: a ball at z -3 gives a target depth of 6, one at z 4
    // gives 4.
    c = netLineZ + 1.0f;
    return {b.x, b.y, b.z < c ? c + 5.0f : b.z};
}

GameObject* StrokeAim::CreateSliceCopy(const Vector3& p) {
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    float groundY = court && court->ShadowPosY ? court->ShadowPosY->position().y : 0.0f;
    return GameFactory::Create("Game/TennisBallPoints/SlicePoints", {p.x, groundY, p.z});
}

void StrokeAim::AimServeRule(Transform* copy, const Vector3& target) {
    float heading = HeadingTo(copy->position(), target) + static_cast<float>(Random::Range(-1, 1));
    copy->SetEulerAngles({0, heading, 0});
}

void StrokeAim::PlaceAtContact(Transform* racketHead) {
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    Vector3 toss;
    if (TennisBallServeContainer::Instance && TennisBallServeContainer::Instance->TossPosition(toss))
        ball->PlaceLookAt(toss);
    else if (racketHead)
        ball->PlaceLookAt(racketHead->position());
}

void StrokeAim::LaunchBall(GameObject* copy, Transform* hitter, float speedMultiplier, Transform* racketHead) {
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    if (TennisCourtVisuals::Instance) ball->transform()->SetParent(TennisCourtVisuals::Instance->transform());
    if (racketHead)
        PlaceAtContact(racketHead);
    else
        ball->transform()->SetPosition(hitter->position());
    // A null copy is allowed and reaches the ball as a null trajectory.
    ball->OnPlayerHitBall(hitter, copy ? copy->GetComponent<BallTrajectory>() : nullptr, speedMultiplier);
}
