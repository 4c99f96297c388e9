#pragma once
// The on-screen joystick: a ring with a knob. A finger pressed on its area takes it; the
// knob follows the finger within the ring, and the deflection (past a small dead zone,
// clamped to 1) is written to the virtual axes "Horizontal" and "Vertical". Lifting the
// finger, or the joystick going away, returns both to 0. The mouse works it as one finger.
#include "platform/component.h"
#include "platform/ui/pointer_handler.h"

class RectTransform;
class CanvasGroup;

class TouchJoystick : public Component, public IPointerHandler {
public:
    RectTransform* ring = nullptr;  // its centre is the joystick's rest point
    RectTransform* knob = nullptr;  // moved by the finger; a child of the ring
    CanvasGroup* group = nullptr;   // brightened while held
    float radius = 110.0f;          // canvas units of full deflection
    float deadZone = 0.08f;         // fraction of the radius that reads as rest
    float idleAlpha = 0.4f;
    float heldAlpha = 0.9f;

    Vector2 deflection() const { return _deflection; }
    bool held() const { return _pointer >= 0; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    void Follow(Vector2 canvasPoint);
    void Release();
    int _pointer = -1;
    Vector2 _deflection{0, 0};
};
