/*
 * Keeps the list of enabled canvases and derives each one's size from the screen. Enabling appends
 * a canvas and flags the list, which active() sorts on its next call; disabling only erases, which
 * leaves the order intact.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/ui_event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

void Canvas::OnEnable() {
    UiEventSystem::Get();  // pointers reach the UI from the first canvas on
    Registry().push_back(this);
    _dirtyOrder = true;
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

float Canvas::scaleFactor() const {
    const float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    const Vector2 screen = screenSize();
    const float sx = screen.x / rw, sy = screen.y / rh;
    if (scaleMode == CanvasScaleMode::Expand) return std::min(sx, sy);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // Averaging logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at m = 0.5
    // give 1, where a plain mean gives 1.25.
    return std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
}

UiRect Canvas::rect() const {
    const float s = scaleFactor();
    const Vector2 screen = screenSize();
    return {0, 0, screen.x / s, screen.y / s};
}

Vector2 Canvas::screenSize() {
    // At least one pixel each way keeps log2 and the divisions by the scale finite.
    return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

const std::vector<Canvas*>& Canvas::active() {
    auto& list = Registry();
    if (_dirtyOrder) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        _dirtyOrder = false;
    }
    return list;
}
