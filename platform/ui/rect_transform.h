#pragma once
// Where a UI element sits inside its parent: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), an offset of the pivot from the anchors and a size added to
// the anchors' span — the usual rect-transform model. The object's Transform local scale
// scales the element (and its children) about the pivot, so clips can animate it.
//
//   rt->SetAnchors({1, 0}, {1, 0});   // lower-right corner of the parent
//   rt->pivot = {1, 0};
//   rt->anchoredPosition = {-60, 60};
//   rt->sizeDelta = {170, 170};
#include "platform/component.h"
#include "platform/ui/ui_rect.h"

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchored to every edge of the parent, inset by the margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed size at one anchor point, with the pivot there too.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The element's rectangle in its parent's space, given the parent's rectangle.
    UiRect LocalRect(const UiRect& parentRect) const;
    // The map its children's space goes through into the parent's (the local scale about the
    // pivot), given its own local rectangle.
    UiMap ChildMap(const UiRect& localRect) const;

    // Its rectangle on the canvas (local scales applied), walking up to the canvas. An element
    // outside any canvas reports an empty rectangle.
    UiRect CanvasRect() const;
};
