#pragma once
// Headless rendering: no GPU, nothing drawn. Renderer components still register and simulate,
// so game code behaves the same; only the pixels are missing.
#include "platform/log.h"
#include "platform/render/render_backend.h"

class NullRenderer : public RenderBackend {
public:
    bool SaveScreenshot(const std::string& path) override {
        Log::Warning("No screenshot '" + path + "': running headless, nothing is rendered");
        return false;
    }
    const FrameStats& lastFrame() const override { return _stats; }

private:
    FrameStats _stats;
};
