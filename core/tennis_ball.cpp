#include "core/tennis_ball.h"

#include "platform/game_object.h"

void TennisBall::Start() {
    Instance = this;
    Reset();
}

void TennisBall::Reset() {
    _action = nullptr;
    OutOfBounds = false;
    _ballFlyTime = 0.0f;
    transform()->SetLocalScale(Vector3(_ballScale));
    SetTrailEnabled(false);
    _ballHasBounced = false;
    _playedBounceSound = false;
}
