#include "platform/window/frame_pacer.h"

#include <thread>

FramePacer::FramePacer(int fps) : _fps(fps > 0 ? fps : 0) {
#ifdef __EMSCRIPTEN__
    _fps = 0;  // the browser calls each frame at the display's rate; sleeping here would stall the page
#endif
    if (_fps > 0) _period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _fps));
}

void FramePacer::EndFrame() {
    if (_fps == 0) return;
    const Clock::time_point now = Clock::now();
    if (!_started) {
        _started = true;
        _next = now + _period;
        return;
    }
    // More than a frame late: that frame is lost, pace from now.
    if (now > _next + _period) {
        _next = now + _period;
        return;
    }
    if (now < _next) std::this_thread::sleep_until(_next);
    _next += _period;
}
