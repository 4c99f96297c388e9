#include "services/adaptive_resolution.h"

#include <algorithm>

#include "core/game_model.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "services/hud_fps.h"

void AdaptiveResolution::Start() {
    if (!Enabled || _inited) return;
    Invoke(&AdaptiveResolution::SampleFps1, 0.2f);
    Invoke(&AdaptiveResolution::SampleFps2, 0.6f);
    Invoke(&AdaptiveResolution::SampleFps3, 1.0f);
    _inited = true;
    _scheduled = true;
}

void AdaptiveResolution::OnDestroy() {
    // A scene left within its first second (the consent scene forwarding to the menu at once)
    // takes the pending samples with it: the next scene's component runs the test instead.
    if (_scheduled && !_tested) _inited = false;
}

float AdaptiveResolution::SamplerFps() const { return _fps ? _fps->fps : 0.0f; }

void AdaptiveResolution::SampleFps1() { fps1 = SamplerFps(); }

void AdaptiveResolution::SampleFps2() { fps2 = SamplerFps(); }

void AdaptiveResolution::SampleFps3() {
    fps3 = SamplerFps();
    Test();
}

void AdaptiveResolution::Test() {
    _tested = true;
    // The first sample, 0.2 s in, times the start-up's own frames (shaders compiled, the scene
    // built, a sampler interval not yet over): a 60 fps machine reads 0-6 there. It is logged
    // but the verdict is the two samples after it.
    const float average = (fps2 + fps3) / 2.0f;
    Log::Write("Frame-rate test: " + FormatFloat(fps1) + " (warm-up), " + FormatFloat(fps2) + ", " + FormatFloat(fps3) +
               " fps, average " + FormatFloat(average));
    // A paced loop reaches its cap only nearly (a frame sleeps to the next tick).
    const float wanted = FrameRateCap > 0 ? std::min(static_cast<float>(_minFps), 0.9f * static_cast<float>(FrameRateCap))
                                          : static_cast<float>(_minFps);
    if (average >= wanted) return;
    Log::Info("Set Low Resolution!");
    Screen::SetRenderScale(LowResolutionScale);
    GameModel::SetBallTrail(LowResolutionBallTrail);
    Log::Write("Render resolution " + std::to_string(Screen::renderWidth()) + "x" + std::to_string(Screen::renderHeight()) +
               " for a screen of " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
}
