#pragma once
// A switch: a click flips isOn; `graphic` (the check mark) shows while it is on.
#include "platform/event.h"
#include "platform/ui/selectable.h"

class Toggle : public Selectable {
public:
    GameObject* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override { SetIsOnWithoutNotify(_isOn); }
    void OnPointerClick(const PointerEventData&) override;

private:
    bool _isOn = false;
};
