#include "platform/window/window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/render/screen.h"

namespace {
constexpr const char* kWidthKey = "WINDOW_WIDTH";
constexpr const char* kHeightKey = "WINDOW_HEIGHT";
constexpr const char* kFullscreenKey = "WINDOW_FULLSCREEN";
// A stored size outside this is not used: a corrupt value must not open a useless window.
constexpr int kMinSide = 320, kMaxSide = 16384;
}  // namespace

WindowOptions WindowOptions::Remembered() {
    WindowOptions o;
    const int w = PlayerPrefs::GetInt(kWidthKey, o.width), h = PlayerPrefs::GetInt(kHeightKey, o.height);
    if (w >= kMinSide && w <= kMaxSide && h >= kMinSide && h <= kMaxSide) {
        o.width = w;
        o.height = h;
    }
    o.fullscreen = PlayerPrefs::GetInt(kFullscreenKey, 0) == 1;
    o.remember = true;
    return o;
}

Window::~Window() { Close(); }

namespace {
bool IsFolder(const char* path) {
    struct stat st {};
    return path && *path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

// Wayland's client library prints "XDG_RUNTIME_DIR is invalid or not set" on its own when SDL
// probes it without that folder, a stray line before our own no-display message. Without the
// folder (and no WAYLAND_DISPLAY naming a socket elsewhere) there is no Wayland to find, so SDL
// is asked for its other drivers only.
void Window::SkipWaylandWithoutItsFolder() {
    if (std::getenv("WAYLAND_DISPLAY") || IsFolder(std::getenv("XDG_RUNTIME_DIR"))) return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || std::strcmp(name, "wayland") == 0) continue;
        others += (others.empty() ? "" : ",") + std::string(name);
    }
    if (!others.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

bool Window::Open(const WindowOptions& o, std::string& error, bool& noDisplay) {
    noDisplay = false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    _offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    if (!driver) SkipWaylandWithoutItsFolder();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display could be opened (") + SDL_GetError() + ")";
            noDisplay = true;
            return false;
        }
        _videoInitHere = true;
    }
    // With no display SDL quietly falls back to its offscreen driver; without being asked for
    // that, a window nobody can see is a failure to say plainly.
    const char* current = SDL_GetCurrentVideoDriver();
    const bool invisible = current && (std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0);
    if (invisible && !_offscreen) {
        error = std::string("no display could be opened (SDL found only its '") + current + "' driver)";
        noDisplay = true;
        Close();
        return false;
    }
    _offscreen = invisible;
    int width = o.width, height = o.height;
    // A remembered size larger than the display (an edited or damaged save, or another screen)
    // would cost a frame's worth of memory per pixel for nothing: the window fits the display.
    SDL_Rect usable{};
    if (!_offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        Log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) + " is larger than the display; opened at " +
                  std::to_string(std::min(width, usable.w)) + "x" + std::to_string(std::min(height, usable.h)));
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // A visible window takes the frame straight into its own framebuffer, depth included;
    // offscreen the renderer draws into targets of its own and the surface only needs to exist.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, _offscreen ? 0 : 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // On X11 the context comes through GLX first: a software-rendered frame then reaches the
    // display through shared memory, where EGL's X11 path sends every frame's pixels down the
    // socket (several milliseconds a frame at 1280x720). EGL, as offscreen and on phones, is
    // the fallback when GLX offers no ES context.
    const bool x11 = !_offscreen && current && std::strcmp(current, "x11") == 0;
    for (int attempt = x11 ? 0 : 1; attempt < 2; ++attempt) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, attempt == 0 ? "0" : "1");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, attempt == 0 ? "0" : "1");
        _window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!_window) {
            error = std::string("the window could not be created (") + SDL_GetError() + ")";
        } else if (!(_context = SDL_GL_CreateContext(_window))) {
            error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
            SDL_DestroyWindow(_window);
            _window = nullptr;
            SDL_GL_UnloadLibrary();
        }
        if (_context) break;
    }
    if (!_context) {
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    if (o.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    _fullscreen = o.fullscreen;
    _remember = o.remember;
    int w, h;
    DrawableSize(w, h);
    Screen::SetWindowSize(w, h);
    Screen::SetFullScreen(_fullscreen);
    return true;
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
    if (_videoInitHere) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoInitHere = false;
}

void Window::Swap() {
    if (_window) SDL_GL_SwapWindow(_window);
}

void Window::ShowColor(float r, float g, float b) {
    if (!_window || _offscreen) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Swap();
}

void Window::DrawableSize(int& w, int& h) const {
    w = h = 0;
    if (_window) SDL_GL_GetDrawableSize(_window, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(_window, &w, &h);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (_window && SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void Window::ToggleFullscreen() {
    if (!_window) return;
    _fullscreen = !_fullscreen;
    if (SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Fullscreen switch failed: ") + SDL_GetError());
        _fullscreen = !_fullscreen;
    }
    Screen::SetFullScreen(_fullscreen);
    if (_remember) PlayerPrefs::SetInt(kFullscreenKey, _fullscreen ? 1 : 0);
}

void Window::RememberSize() {
    // The windowed size only: leaving fullscreen brings that back.
    if (!_remember || _fullscreen || !_window || (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (w < kMinSide || h < kMinSide) return;
    if (w != PlayerPrefs::GetInt(kWidthKey, 0)) PlayerPrefs::SetInt(kWidthKey, w);
    if (h != PlayerPrefs::GetInt(kHeightKey, 0)) PlayerPrefs::SetInt(kHeightKey, h);
}

void Window::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    Engine::Get().SendApplicationPause(paused);
}

void Window::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
        Engine::Get().quitRequested = true;
        return;
    }
    if (e.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(false);
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w, h;
            DrawableSize(w, h);
            Screen::SetWindowSize(w, h);
            RememberSize();
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimized = true; break;  // a browser's hidden tab comes as HIDDEN
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: _minimized = false; break;
        case SDL_WINDOWEVENT_CLOSE: Engine::Get().quitRequested = true; break;
        default: break;
    }
    SetPaused(!_focused || _minimized);
}
