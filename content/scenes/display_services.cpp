
#include "content/scenes/display_services.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/adaptive_resolution.h"
#include "services/fps_counter.h"
#include "services/hud_fps.h"
#include "services/screen_shot_maker.h"
#include "uikit/ui_kit.h"

void DisplayServices::Build() {
    GameObject* display = GameObject::Create("Display");
    auto* sampler = display->AddComponent<HUDFPS>();
    sampler->updateInterval = kSamplerInterval;
    display->AddComponent<AdaptiveResolution>()->_fps = sampler;
    auto* counter = display->AddComponent<FPSCounter>();
    if (!Application::isEditor()) return;

    display->AddComponent<ScreenShotMaker>();
    // Above every other canvas, small, at the bottom edge's middle, where no screen keeps its
    // controls (the corners hold the scoreboard, the pause button, the joystick and the shots).
    GameObject* canvas = UiKit::Canvas("DevCanvas", 1000);
    counter->_textFps = UiKit::Label("TextFps", canvas->transform(), {0.5f, 0}, {0, 22}, {120, 40}, "", 28);
}
