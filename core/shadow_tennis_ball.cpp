#include "core/shadow_tennis_ball.h"

#include "core/tennis_court_visuals.h"
#include "platform/game_object.h"

void ShadowTennisBall::LateUpdate() {
    if (!TennisBall) return;
    const Vector3 ball = TennisBall->position();
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    const float groundY = court && court->ShadowPosY ? court->ShadowPosY->position().y : 0.0f;
    transform()->SetPosition({ball.x, groundY, ball.z});
    transform()->SetLocalScale(Vector3((5.0f - ball.y) * 0.1f));
}
