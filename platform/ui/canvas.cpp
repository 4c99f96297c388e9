#include "platform/ui/canvas.h"

#include "platform/ui/ui_event_system.h"

#include <algorithm>
#include <cmath>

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
    const float sx = std::max(_screen.x, 1.0f) / rw, sy = std::max(_screen.y, 1.0f) / rh;
    if (scaleMode == CanvasScaleMode::Expand) return std::min(sx, sy);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
}

UiRect Canvas::rect() const {
    const float s = scaleFactor();
    return {0, 0, _screen.x / s, _screen.y / s};
}

void Canvas::SetScreenSize(int width, int height) {
    _screen = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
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
