/*
 * Flips a stored state on a click while interactable; listeners hear only real changes, after
 * `graphic` already matches the new state.
 */
#include "platform/ui/toggle.h"

#include "platform/game_object.h"

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (graphic) graphic->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}
