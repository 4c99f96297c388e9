/*
 * Turns a click into onClick, provided the button is interactable.
 */
#include "platform/ui/button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}
