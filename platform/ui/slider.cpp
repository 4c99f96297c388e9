/*
 * Keeps one value within a range and moves the fill and handle to it. A pointer position becomes a
 * fraction of the track, then a value; SetValue cleans it, updates the visuals and notifies
 * listeners last.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

float Slider::Clean(float v) const {
    // The bounds are sorted first, so a minValue above maxValue still clamps.
    v = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, _value); }

void Slider::SetValueWithoutNotify(float v) {
    _value = Clean(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float old = _value;
    SetValueWithoutNotify(v);
    // Compared after cleaning: a drag within one whole number stays silent.
    if (_value != old) onValueChanged.Invoke(_value);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vector2 p) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const UiRect r = rt->CanvasRect();
    if (r.width <= 0) return;
    // On a track from 100 to 300, a pointer at 150 gives 0.25; in a 0 to 10 range that is 2.5, or
    // 3 with wholeNumbers.
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01((p.x - r.x) / r.width)));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, fillRect->anchorMin.y};
        fillRect->anchorMax = {t, fillRect->anchorMax.y};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, handleRect->anchorMin.y};
        handleRect->anchorMax = {t, handleRect->anchorMax.y};
    }
}
