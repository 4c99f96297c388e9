/*
 * Alternates between a wet and a dry state, each counting frame time up to a drawn length and then
 * starting the other. Both go through Enter, so timer, length and emission change together.
 */
#include "scenery/rain_controller.h"

#include "platform/random.h"
#include "platform/render/particle_system.h"
#include "platform/time.h"

void RainController::Start() {
    const bool wet = Random::value() > 0.7f;
    // Must precede the first Enter, which already draws from _spells.
    _spells.seed(Random::NextSeed());
    if (wet)
        StartActionRain();
    else
        StartActionNoRain();
}

void RainController::Update() {
    if (_action) (this->*_action)();
}

void RainController::SetRainEnabled(bool on) {
    for (ParticleSystem* p : _particles)
        if (p) p->SetEmissionEnabled(on);
}

void RainController::StartActionRain() { Enter(&RainController::ActionRain, true); }
void RainController::StartActionNoRain() { Enter(&RainController::ActionNoRain, false); }

void RainController::Enter(void (RainController::*action)(), bool rain) {
    _action = action;
    // Time past the limit is dropped: a 40 second spell ends on the first frame beyond 40.
    _timer = 0;
    _timerNext = static_cast<float>(std::uniform_int_distribution<int>(40, 79)(_spells));
    SetRainEnabled(rain);
}

void RainController::ActionRain() {
    _timer += Time::deltaTime;
    if (_timer > _timerNext) StartActionNoRain();
}

void RainController::ActionNoRain() {
    _timer += Time::deltaTime;
    if (_timer > _timerNext) StartActionRain();
}
