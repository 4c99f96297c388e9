#pragma once
// The desktop's own keys, read after the input backend each frame: F11 toggles fullscreen,
// F12 saves a numbered screenshot of the last frame in the data folder.
#include <string>

#include "platform/engine_system.h"

class Window;
class GlRenderer;

class WindowHotkeys : public EngineSystem {
public:
    WindowHotkeys(Window* window, GlRenderer* renderer, std::string screenshotFolder)
        : _window(window), _renderer(renderer), _folder(std::move(screenshotFolder)) {}
    void OnInput() override;

private:
    Window* _window;
    GlRenderer* _renderer;
    std::string _folder;
};
