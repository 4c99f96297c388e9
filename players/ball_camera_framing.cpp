#include "players/ball_camera_framing.h"

#include <algorithm>
#include <cmath>

#include "core/ball_trajectory.h"
#include "core/tennis_ball.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/time.h"
#include "platform/wiring.h"

float BallCameraFraming::TiltFor(const Vector3& point) const {
    const Camera* camera = GetComponent<Camera>();
    REQUIRE_WIRED_V(camera, "Camera on the framed camera's object", 0.0f);
    const Transform* parent = transform()->parent();
    const Vector3 eye = parent ? parent->TransformPoint(_basePosition) : _basePosition;
    const Quaternion look = parent ? parent->rotation() * _baseRotation : _baseRotation;
    const Vector3 local = glm::inverse(look) * (point - eye);
    if (local.z < 0.5f) return 0.0f;  // beside or behind the camera: no tilt shows it
    const float elevation = std::atan2(local.y, local.z) * Mathf::Rad2Deg;
    return Mathf::Clamp(elevation - (camera->fieldOfView * 0.5f - kTopMargin), 0.0f, kMaxTilt);
}

float BallCameraFraming::WantedTilt() const {
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED_V(ball, "TennisBall in the scene", 0.0f);
    if (!ball->visible()) return 0.0f;
    // The drawn ball, and the rest of its flight up to the bounce, so the camera is already up
    // when a lob reaches its top.
    const Vector3 drawnOffset = ball->_renderer->transform()->position() - ball->transform()->position();
    float want = TiltFor(ball->transform()->position() + drawnOffset);
    const BallTrajectory* flight = ball->action() == &TennisBall::ActionFlyAlongTrajectory ? ball->trajectory() : nullptr;
    if (flight) {
        const int last = std::min(flight->PointOfFirstBounce, flight->PointCount() - 1);
        Vector3 p;
        for (int i = ball->pointIndex(); i <= last; ++i)
            if (flight->PointPosition(i, p)) want = std::max(want, TiltFor(p + drawnOffset));
    }
    return want;
}

void BallCameraFraming::LateUpdate() {
    if (!Application::drawsFrames) return;  // a tilt is for the eye; nothing in a match reads it
    Transform* t = transform();
    // Moved by someone else since the last frame: that is the pose to tilt from now.
    if (!_hasBase || t->localPosition() != _leftPosition || t->localRotation() != _leftRotation) {
        _basePosition = t->localPosition();
        _baseRotation = t->localRotation();
        _hasBase = true;
    }
    const float want = WantedTilt();
    _tilt += (want - _tilt) * (1.0f - std::exp(-kEase * Time::deltaTime));
    if (_tilt < 1e-3f && want == 0.0f) _tilt = 0.0f;
    // A pitch up about the camera's own side axis (a positive x angle looks down).
    t->SetLocalRotation(_baseRotation * Quat::Euler(-_tilt, 0, 0));
    _leftPosition = t->localPosition();
    _leftRotation = t->localRotation();
}
