/*
 * Numbers each layer and finds the whole screen pixels its mesh covers.
 */
#include "platform/ui/ui_cached_layer.h"

#include <algorithm>
#include <cmath>

UiCachedLayer::UiCachedLayer() {
    static uint32_t next = 0;
    // Counting starts at 1, as UiLayerTextures marks a free slot with 0.
    _id = ++next;
}

bool UiCachedLayer::Bound(int screenWidth, int screenHeight) {
    const std::vector<UiVertex>& v = _mesh.vertices();
    if (v.empty()) return false;
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (const UiVertex& p : v) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A quad lights the pixels whose centres it covers: none outside these whole pixels.
    _x = std::max(0, static_cast<int>(std::floor(x0)));
    _y = std::max(0, static_cast<int>(std::floor(y0)));
    // From x -3.5 to 10.2, _x is 0 and the width 11; wholly left of the screen, the width is not
    // positive.
    _width = std::min(screenWidth, static_cast<int>(std::ceil(x1))) - _x;
    _height = std::min(screenHeight, static_cast<int>(std::ceil(y1))) - _y;
    return _width > 0 && _height > 0;
}
