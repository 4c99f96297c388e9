#include "core/tennis_ball_serve_container.h"

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"

void TennisBallServeContainer::Start() {
    Instance = this;
    SetInactive();
}

void TennisBallServeContainer::OnDestroy() {
    // A newer container may already have taken over Instance, and must keep it.
    if (Instance == this) Instance = nullptr;
}

void TennisBallServeContainer::SetInactive() {
    if (_ballRenderer) _ballRenderer->SetEnabled(false);
    if (_trailerRenderer) _trailerRenderer->SetEnabled(false);
}

void TennisBallServeContainer::Play(const Vector3& startPosition, const Vector3& lookRotation) {
    transform()->SetPosition(startPosition);
    transform()->SetEulerAngles(lookRotation);
    if (_ballRenderer) _ballRenderer->SetEnabled(true);
    if (_trailerRenderer) _trailerRenderer->SetEnabled(true);
    if (_animator) _animator->Play("TennisServe", 0, 0.0f);
}

bool TennisBallServeContainer::TossPosition(Vector3& out) const {
    // On false, out is left as it was, so the result must be checked first.
    if (!_ballRenderer || !_ballRenderer->enabled() || !_ballRenderer->gameObject()->activeInHierarchy()) return false;
    out = _ballRenderer->transform()->position();
    return true;
}
