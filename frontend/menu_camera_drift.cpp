#include "frontend/menu_camera_drift.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

void MenuCameraDrift::Update() {
    // Unscaled: the menu never pauses, and a time scale left at 0 must not freeze it.
    _time += Time::unscaledDeltaTime;
    Place();
}

void MenuCameraDrift::Place() {
    const float heading = (centreHeading + swing * std::sin(_time * 2.0f * Mathf::PI / std::max(period, 1.0f))) * Mathf::Deg2Rad;
    const Vector3 eye = target + Vector3{std::sin(heading) * radius, height, -std::cos(heading) * radius};
    transform()->SetPositionAndRotation(eye, Quat::LookRotation(target - eye));
}
