#include "platform/render/screen.h"

#include <algorithm>

#include "platform/log.h"

void Screen::SetResolution(int w, int h, bool fullscreen) {
    if (w < 1 || h < 1 || w > 8192 || h > 8192) {
        Log::Warning("Screen.SetResolution: ignoring " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    _renderWidth = w;
    _renderHeight = h;
    _fullScreen = fullscreen;
    _fixed = true;
}

void Screen::SetWindowSize(int w, int h) {
    _windowWidth = std::max(w, 1);
    _windowHeight = std::max(h, 1);
    if (!_fixed) {
        _renderWidth = _windowWidth;
        _renderHeight = _windowHeight;
    }
}

void Screen::Reset(int w, int h) {
    _fixed = false;
    _fullScreen = false;
    SetWindowSize(w, h);
}
