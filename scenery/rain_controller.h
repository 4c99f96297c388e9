#pragma once
// Showers that come and go: raining or dry, each for 40 to 79 seconds, starting wet in about
// three matches in ten.
#include <random>
#include <vector>

#include "platform/component.h"

class ParticleSystem;

class RainController : public Component {
public:
    std::vector<ParticleSystem*> _particles;

    void Start() override;
    void Update() override;

    void SetRainEnabled(bool on);
    void StartActionRain();
    void StartActionNoRain();

    bool raining() const { return _action == &RainController::ActionRain; }
    float timer() const { return _timer; }
    float timerNext() const { return _timerNext; }

private:
    void ActionRain();
    void ActionNoRain();
    void Enter(void (RainController::*action)(), bool rain);

    void (RainController::*_action)() = nullptr;
    float _timer = 0;
    float _timerNext = 0;
    // The spells' lengths come from a sequence of the shower's own, seeded once at start: a spell
    // turning mid-match never shifts the match's draws.
    std::minstd_rand _spells;
};
