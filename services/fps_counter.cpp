#include "services/fps_counter.h"

#include <string>

#include "core/game_model.h"
#include "platform/time.h"
#include "platform/ui/text.h"

void FPSCounter::Update() {
    // Real frame time: the rate of drawn frames, also while the game is paused.
    deltaTime += (Time::unscaledDeltaTime - deltaTime) * 0.1f;
    if (deltaTime <= 0.0f) return;
    GameModel::Framerate = 1.0f / deltaTime;
    const int whole = static_cast<int>(GameModel::Framerate);
    if (_textFps && whole != _shown) {
        _shown = whole;
        _textFps->text = std::to_string(whole);
    }
}
