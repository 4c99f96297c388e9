#pragma once
// The screen as the game sees it: its resolution, which the interface is laid out and drawn at
// (Screen::SetResolution may make it smaller than the window; the frame is then scaled up), the
// share of it that the 3D world is drawn at, and the window's own size.
class Screen {
public:
    // The size the game starts with, before a window reports its own.
    static constexpr int kStartWidth = 1280, kStartHeight = 720;
    static int width() { return _renderWidth * _superSize; }
    static int height() { return _renderHeight * _superSize; }
    static bool fullScreen() { return _fullScreen; }
    // Renders at w x h from now on, whatever the window's size.
    static void SetResolution(int w, int h, bool fullscreen);
    static void SetFullScreen(bool fullscreen) { _fullScreen = fullscreen; }
    static bool resolutionFixed() { return _fixed; }

    // The share of the screen's resolution, on each axis, at which the 3D world is drawn; the
    // interface is still drawn at the full resolution over the scaled-up world, so it stays
    // sharp. A slow machine trades the world's detail for its frame rate this way.
    static void SetRenderScale(float scale);
    static float renderScale() { return _renderScale; }
    // The world's resolution: the screen's scaled, each cut to a whole number (at least 1).
    static int renderWidth();
    static int renderHeight();

    // A capture at a multiple of the resolution: while it is above 1 the screen reads that many
    // times larger, so one frame is laid out and drawn in more pixels. The renderer sets it
    // around the frame it captures and puts it back to 1.
    static void SetSuperSize(int factor) { _superSize = factor < 1 ? 1 : factor; }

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
    static inline float _renderScale = 1.0f;
    static inline int _superSize = 1;
};
