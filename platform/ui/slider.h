#pragma once
// A horizontal slider: pressing or dragging along it sets the value; the fill grows from the
// left and the handle sits at the value.
#include "platform/event.h"
#include "platform/ui/selectable.h"

class RectTransform;

class Slider : public Selectable {
public:
    Slider() { pressedScale = 1.0f; }  // the track must stay where the finger reads it

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;    // stretched from the left edge to the value
    RectTransform* handleRect = nullptr;  // anchored at the value
    Event<float> onValueChanged;

    float value() const { return _value; }
    float normalizedValue() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    void Start() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void SetFromPointer(Vector2 canvasPoint);
    void UpdateVisuals();
    float Clean(float v) const;
    float _value = 0.0f;
};
