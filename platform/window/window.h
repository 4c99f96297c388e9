#pragma once
// The desktop window and its OpenGL ES 3.0 context. Without a display it can still open under
// SDL's offscreen driver (an EGL pbuffer), which screenshots and render tests use.
#include <SDL2/SDL.h>

#include <string>

struct WindowOptions {
    std::string title = "Courtside";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    // Keep the size and the fullscreen state the player gives the window for the next start.
    bool remember = false;

    // The size and fullscreen state the window had when last closed, or the defaults above
    // (the preference store's "WINDOW_WIDTH", "WINDOW_HEIGHT", "WINDOW_FULLSCREEN").
    static WindowOptions Remembered();
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its context; on failure fills error with a sentence and returns
    // false. noDisplay tells whether the failure was the lack of a display.
    bool Open(const WindowOptions& options, std::string& error, bool& noDisplay);
    void Close();
    bool isOpen() const { return _window != nullptr; }
    bool offscreen() const { return _offscreen; }

    void Swap();
    // Shows one frame of a plain colour at once: the window is seen the moment it exists,
    // while the first screen is built and its shaders are compiled.
    void ShowColor(float r, float g, float b);
    void ToggleFullscreen();
    bool fullscreen() const { return _fullscreen; }
    // Drawable size in pixels.
    void DrawableSize(int& w, int& h) const;
    // The display's refresh rate in Hz; 60 when the display does not say.
    int RefreshRate() const;

    // Window events: quit, size, focus and minimise (reported to components as pause).
    void HandleEvent(const SDL_Event& e);
    bool paused() const { return _paused; }

private:
    static void SkipWaylandWithoutItsFolder();
    void SetPaused(bool paused);
    void RememberSize();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _offscreen = false;
    bool _fullscreen = false;
    bool _focused = true, _minimized = false, _paused = false;
    bool _videoInitHere = false;
    bool _remember = false;
};
