#pragma once
// The ball in play.
#include <functional>

#include "platform/component.h"

class TennisBall : public Component {
public:
    static inline TennisBall* Instance = nullptr;
    // A shot has been judged out and its point is pending.
    static inline bool OutOfBounds = false;

    float _ballScale = 1.7691f;
    float _ballFlyTime = 0.0f;
    bool _ballHasBounced = false;
    bool _playedBounceSound = false;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Update() override {
        if (_action) _action();
    }

    // Stops the flight and puts the ball at rest, ready to be placed in a hand.
    void Reset();
    void SetTrailEnabled(bool enabled) { _trailEnabled = enabled; }
    bool IsTrailEnabled() const { return _trailEnabled; }

private:
    std::function<void()> _action;
    bool _trailEnabled = false;
};
