/*
 * Keeps the trail's state: its two times, a running flag and a count of clears, reachable through
 * Instance.
 */
#pragma once
// The ribbon trail of the player's racket.
#include "platform/component.h"

class WeaponTrail : public Component {
public:
    static inline WeaponTrail* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        // A newer trail may already have taken Instance, and must keep it.
        if (Instance == this) Instance = nullptr;
    }
    void ClearTrail() { ++clearCount; }
    void StartTrail(float time, float fadeTime) {
        _time = time;
        _fadeTime = fadeTime;
        _running = true;
    }
    bool running() const { return _running; }
    int clearCount = 0;

private:
    float _time = 0, _fadeTime = 0;
    bool _running = false;
};
