#pragma once
// The screen as the game sees it: the render resolution (which Screen::SetResolution may make
// smaller than the window; the frame is then scaled up) and the window's own size.
class Screen {
public:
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
    static inline int _renderWidth = 1280, _renderHeight = 720;
    static inline int _windowWidth = 1280, _windowHeight = 720;
    static inline bool _fullScreen = false;
    static inline bool _fixed = false;
};
