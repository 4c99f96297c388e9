#pragma once
// The root of a screen-space UI: everything below it is laid out in canvas units and drawn
// over the 3D view. The canvas is scaled from a reference resolution so a layout made for
// 1920x1080 reads the same on a 16:9 or 2:1 phone and on a 4:3 tablet.
#include <vector>

#include "platform/component.h"
#include "platform/ui/ui_rect.h"

enum class CanvasScaleMode {
    // The canvas is at least the reference size in both directions (the scale is the smaller
    // of the two ratios): nothing of the reference layout ever falls off the screen, and wider
    // or taller screens get extra room at the edges.
    Expand,
    // Blends between matching the width (0) and the height (1), logarithmically.
    MatchWidthOrHeight,
};

class Canvas : public Component {
public:
    Vector2 referenceResolution{1920, 1080};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    float matchWidthOrHeight = 1.0f;
    int sortingOrder = 0;  // higher draws later, on top

    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit, and the canvas rectangle (origin at the lower left).
    float scaleFactor() const;
    UiRect rect() const;
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }

    // The screen the UI is laid out on: the render resolution, in pixels.
    static Vector2 screenSize();

    // Enabled canvases, in draw order (sorting order, then the order they were enabled).
    static const std::vector<Canvas*>& active();

private:
    static inline bool _dirtyOrder = false;
};
