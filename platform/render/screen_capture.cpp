/*
 * Forwards a screenshot request to the installed handler, raising a superSize below 1 to 1.
 */
#include "platform/render/screen_capture.h"

#include "platform/log.h"

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    if (!_handler) {
        Log::Write("No screenshot '" + path + "': nothing is rendered");
        return;
    }
    _handler(path, superSize < 1 ? 1 : superSize);
}
