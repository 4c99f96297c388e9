/*
 * Counts the pointers held on a control and refreshes its look after each change. ApplyState
 * derives scale and alpha from remembered base values, so repeated presses do not add up. Awake
 * has to record the scale first.
 */
#include "platform/ui/selectable.h"

#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    _baseScale = transform()->localScale();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Interactable(gameObject()); }

void Selectable::SetInteractable(bool on) {
    if (_interactable == on) return;
    _interactable = on;
    if (!on) _pressCount = 0;
    ApplyState();
}

void Selectable::OnDisable() {
    _pressCount = 0;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    ++_pressCount;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Disabling mid-press clears the count while the finger is still down; its later release must
    // not make it -1.
    if (_pressCount > 0) --_pressCount;
    ApplyState();
}

void Selectable::ApplyState() {
    const float s = pressed() ? pressedScale : 1.0f;
    transform()->SetLocalScale({_baseScale.x * s, _baseScale.y * s, _baseScale.z});
    if (!targetGraphic) return;
    // Taken once, at first use: an alpha set on the graphic later is overwritten by the next state
    // change.
    if (!_baseKnown) {
        _baseAlpha = targetGraphic->color.a;
        _baseKnown = true;
    }
    targetGraphic->color.a = _interactable ? _baseAlpha : _baseAlpha * disabledAlpha;
}
