#pragma once
// Rectangles and the scale-and-offset maps of the UI, in canvas units (y up, origin at the
// canvas's lower left). UI elements never rotate, so a map is a scale and an offset.
#include "platform/mathf.h"

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

struct UiMap {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};

    Vector2 Apply(Vector2 p) const { return p * scale + offset; }
    Vector2 Inverse(Vector2 p) const {
        return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0.0f, scale.y != 0 ? (p.y - offset.y) / scale.y : 0.0f};
    }
    UiRect Apply(const UiRect& r) const {
        Vector2 a = Apply(Vector2{r.x, r.y}), b = Apply(Vector2{r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    // This map after `inner`: inner first, then this.
    UiMap Then(const UiMap& inner) const { return {scale * inner.scale, scale * inner.offset + offset}; }
};
