#pragma once
// Base of the controls: the interactable flag, and the look of the states — pressed controls
// shrink a little under the finger, disabled ones fade.
#include "platform/component.h"
#include "platform/mathf.h"
#include "platform/ui/pointer_handler.h"

class Graphic;

class Selectable : public Component, public IPointerHandler {
public:
    Graphic* targetGraphic = nullptr;
    float pressedScale = 0.94f;
    float disabledAlpha = 0.5f;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Its own flag and every transparency group above it.
    bool IsInteractable() const;
    bool pressed() const { return _pressCount > 0; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

private:
    void ApplyState();
    bool _interactable = true;
    int _pressCount = 0;
    float _baseAlpha = 1.0f;
    bool _baseKnown = false;
    Vector3 _baseScale{1, 1, 1};  // the scale the scene gave it; a press shrinks from there
};
