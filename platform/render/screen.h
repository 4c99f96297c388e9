#pragma once
// The screen as the game sees it: the render resolution (which Screen::SetResolution may make
// smaller than the window; the frame is then scaled up) and the window's own size.
class Screen {
public:
    // The size the game starts with, before a window reports its own.
    static constexpr int kStartWidth = 1280, kStartHeight = 720;
    static int width() { return _renderWidth; }
    static int height() { return _renderHeight; }
    static bool fullScreen() { return _fullScreen; }
    // Renders at w x h from now on, whatever the window's size.
    static void SetResolution(int w, int h, bool fullscreen);
    static void SetFullScreen(bool fullscreen) { _fullScreen = fullscreen; }
    static bool resolutionFixed() { return _fixed; }

    // Backend side: the window's drawable size. The render resolution follows it until the
    // game fixes one.
    static void SetWindowSize(int w, int h);
    static int windowWidth() { return _windowWidth; }
    static int windowHeight() { return _windowHeight; }
    static void Reset(int w, int h);

private:
    static inline int _renderWidth = kStartWidth, _renderHeight = kStartHeight;
    static inline int _windowWidth = kStartWidth, _windowHeight = kStartHeight;
    static inline bool _fullScreen = false;
    static inline bool _fixed = false;
};
