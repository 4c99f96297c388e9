#pragma once
// Drives the game's frames. On the desktop a plain loop; in the browser the page's own frame
// callback calls each frame, because a page is only drawn, and only gets its input, once the
// program has returned to the browser.
#include <functional>

class FrameLoop {
public:
    // One frame; returning false ends the loop.
    using Frame = std::function<bool()>;

    // Runs frames until one returns false. In the browser this call never returns: it leaves
    // main for the browser's frame callback with the caller's stack kept as it is, so objects
    // the caller holds there live on for the frames; when the game quits, the page is told
    // (Module.onGameQuit) and keeps its last frame.
    static void Run(Frame frame);
    // Lets the machine rest between frames while nothing moves (a minimised window). The
    // browser paces a page's frames itself and stops them for a hidden tab: nothing to do there.
    static void Rest(unsigned milliseconds);
};
