#include "core/shadow_tennis_ball.h"

#include "core/tennis_court_visuals.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"

float ShadowTennisBall::ScaleAt(float height) { return Mathf::Clamp((5.0f - height) * 0.1f, kMinScale, kMaxScale); }

void ShadowTennisBall::SetInPlay(bool inPlay) {
    _inPlay = inPlay;
    Apply();
}

void ShadowTennisBall::Apply() {
    if (_renderer) _renderer->SetEnabled(_inPlay && _visibleHeight);
}

void ShadowTennisBall::LateUpdate() {
    if (!TennisBall || !Application::drawsFrames) return;  // a shadow is only ever looked at
    const Vector3 ball = TennisBall->position();
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    const float groundY = court && court->ShadowPosY ? court->ShadowPosY->position().y : 0.0f;
    const float height = ball.y - groundY;
    transform()->SetPosition({ball.x, groundY, ball.z});
    transform()->SetLocalScale(Vector3(ScaleAt(ball.y)));
    // A ball under the court (fallen off its edge) or parked far above casts nothing here.
    const bool visible = height >= 0.0f && height <= kMaxShadowHeight;
    if (visible != _visibleHeight) {
        _visibleHeight = visible;
        Apply();
    }
}
