#pragma once
// Holds a windowed loop to a frame rate: after a frame is presented it sleeps what is left of
// the frame's share of a second, so a fast machine spends its spare time idle rather than
// drawing frames nobody sees (a display server that never blocks on the swap, as a virtual one
// does, would otherwise let the loop spin). A loop that falls behind starts counting afresh
// rather than rushing to catch up.
#include <chrono>

class FramePacer {
public:
    // fps 0 leaves the loop unpaced.
    explicit FramePacer(int fps = 60);
    int fps() const { return _fps; }
    // Call once a frame, after it is presented.
    void EndFrame();

private:
    using Clock = std::chrono::steady_clock;
    int _fps;
    Clock::duration _period{};
    Clock::time_point _next{};
    bool _started = false;
};
