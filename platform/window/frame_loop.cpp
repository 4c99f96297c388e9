#include "platform/window/frame_loop.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

namespace {
FrameLoop::Frame g_frame;

void BrowserFrame() {
    if (g_frame()) return;
    // The game has quit: the page stays, so it says so.
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.onGameQuit) Module.onGameQuit();
    });
}
}  // namespace

void FrameLoop::Run(Frame frame) {
    g_frame = std::move(frame);
    // 0: at the display's own rate (requestAnimationFrame); 1: do not come back here.
    emscripten_set_main_loop(BrowserFrame, 0, 1);
}

void FrameLoop::Rest(unsigned) {}
#else
void FrameLoop::Run(Frame frame) {
    while (frame()) {
    }
}

void FrameLoop::Rest(unsigned milliseconds) { SDL_Delay(milliseconds); }
#endif
