/*
 * Tracks three sizes: the window's, the screen's and the world's. The screen size follows the
 * window until SetResolution fixes it, and the world size is derived from the screen size on each
 * call, so it includes any supersampling factor.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

void Screen::SetResolution(int w, int h, bool fullscreen) {
    if (w < 1 || h < 1 || w > 8192 || h > 8192) {
        Log::Write("Screen.SetResolution: ignoring " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    _renderWidth = w;
    _renderHeight = h;
    _fullScreen = fullscreen;
    _fixed = true;
}

void Screen::SetRenderScale(float scale) {
    // Written as a negated range so that NaN is rejected too.
    if (!(scale > 0.0f && scale <= 1.0f)) {
        Log::Write("Screen.SetRenderScale: ignoring " + FormatFloat(scale));
        return;
    }
    _renderScale = scale;
}

namespace {
int Scaled(int size, float scale) {
    // In double: 0.4f is a hair above 0.4, so 1280 x 0.4f cuts to 512, not 511.
    return std::max(1, static_cast<int>(std::floor(static_cast<double>(size) * static_cast<double>(scale))));
}
}  // namespace

int Screen::renderWidth() { return _renderScale == 1.0f ? width() : Scaled(width(), _renderScale); }

int Screen::renderHeight() { return _renderScale == 1.0f ? height() : Scaled(height(), _renderScale); }

void Screen::SetWindowSize(int w, int h) {
    _windowWidth = std::max(w, 1);
    _windowHeight = std::max(h, 1);
    // Once a resolution is fixed, a window resize changes only the window's size.
    if (!_fixed) {
        _renderWidth = _windowWidth;
        _renderHeight = _windowHeight;
    }
}

void Screen::Reset(int w, int h) {
    _fixed = false;
    _fullScreen = false;
    _renderScale = 1.0f;
    _superSize = 1;
    // Must come after _fixed is cleared, or the render size would keep its old value.
    SetWindowSize(w, h);
}
