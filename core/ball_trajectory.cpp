#include "core/ball_trajectory.h"

#include "core/tennis_ball.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"

void BallTrajectory::Start() {
    // The point markers are for laying a chain out, never for the player to see.
    std::vector<Renderer*> markers;
    gameObject()->GetComponentsInChildren(markers, true);
    for (Renderer* r : markers) r->SetEnabled(false);
}

void BallTrajectory::OnDestroy() {
    // A hitter destroys its previous copy; a ball still flying it must not follow a dead chain.
    if (TennisBall::Instance) TennisBall::Instance->ForgetTrajectory(this);
}

bool BallTrajectory::PointPosition(int index, Vector3& out) const {
    if (index < 0 || index >= PointCount() || !Points[static_cast<size_t>(index)]) return false;
    out = Points[static_cast<size_t>(index)]->position();
    return true;
}
