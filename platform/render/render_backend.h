#pragma once
// The renderer as the frame loop sees it: a system that draws after LateUpdate. The GL one
// draws the world; the null one (headless) draws nothing and costs nothing.
#include <string>

#include "platform/engine_system.h"
#include "platform/render/render_settings.h"

struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
};

class RenderBackend : public EngineSystem {
public:
    // Writes the last rendered frame as a PNG; false (with one log line) when there is none.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual const FrameStats& lastFrame() const = 0;
    // Light, fog and sky belong to a scene: the next one starts from the defaults.
    void OnSceneUnloading() override { RenderSettings::Reset(); }
};
