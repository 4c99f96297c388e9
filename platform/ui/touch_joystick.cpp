#include "platform/ui/touch_joystick.h"

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

void TouchJoystick::Awake() {
    if (group) group->alpha = idleAlpha;
}

void TouchJoystick::OnPointerDown(const PointerEventData& e) {
    if (_pointer >= 0) return;  // a second finger on the area does not steal it
    _pointer = e.pointerId;
    Follow(e.position);
}

void TouchJoystick::OnDrag(const PointerEventData& e) {
    if (e.pointerId == _pointer) Follow(e.position);
}

void TouchJoystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == _pointer) Release();
}

void TouchJoystick::OnDisable() { Release(); }

void TouchJoystick::Follow(Vector2 p) {
    if (!ring || radius <= 0) return;
    const Vector2 offset = p - ring->CanvasRect().center();
    Vector2 d = offset / radius;
    const float len = glm::length(d);
    if (len > 1.0f) d /= len;
    if (knob) knob->anchoredPosition = d * radius;
    // Rescaled past the dead zone, so the axes start from 0 at its edge.
    const float l = std::min(len, 1.0f);
    _deflection = l <= deadZone ? Vector2{0, 0} : d * ((l - deadZone) / (1.0f - deadZone) / l);
    Input::SetVirtualAxis("Horizontal", _deflection.x);
    Input::SetVirtualAxis("Vertical", _deflection.y);
}

void TouchJoystick::Release() {
    const bool wasHeld = _pointer >= 0;
    _pointer = -1;
    _deflection = {0, 0};
    if (knob) knob->anchoredPosition = {0, 0};
    if (wasHeld) {
        Input::SetVirtualAxis("Horizontal", 0.0f);
        Input::SetVirtualAxis("Vertical", 0.0f);
    }
}

void TouchJoystick::Update() {
    if (!group) return;
    // Eases toward its brightness on real time, so it answers during a pause too.
    group->alpha = Mathf::MoveTowards(group->alpha, held() ? heldAlpha : idleAlpha, Time::unscaledDeltaTime * 4.0f);
}
