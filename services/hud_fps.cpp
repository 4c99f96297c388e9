#include "services/hud_fps.h"

#include <string>

#include "platform/time.h"
#include "platform/ui/text.h"

void HUDFPS::Start() { timeleft = updateInterval; }

void HUDFPS::Update() {
    const float dt = Time::deltaTime;
    // A frame of no game time (paused at time scale 0) has no rate: left out, it neither ends
    // the interval nor drags the mean down.
    if (dt <= 0.0f) return;
    timeleft -= dt;
    accum += Time::timeScale / dt;
    ++frames;
    if (timeleft > 0.0f) return;
    fps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    if (_text) _text->text = std::to_string(static_cast<int>(fps));
    accum = 0.0f;
    frames = 0;
}
