#pragma once
// Saving what the screen shows to a PNG file, at its resolution or a multiple of it. The
// renderer that draws the frames installs the handler; with none (a headless run) there is no
// frame to save, which one log line says.
#include <functional>
#include <string>

class ScreenCapture {
public:
    using Handler = std::function<void(const std::string& path, int superSize)>;

    // Saves the next frame drawn, laid out and drawn at superSize times the resolution.
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    static void SetHandler(Handler handler) { _handler = std::move(handler); }

private:
    static inline Handler _handler;
};
