#pragma once
// The ball machine of training mode: serves every ball to one spot on the player's half,
// slides along its line after the player's return, and sends back a ball within reach, at
// most one stroke every 3 seconds.
#include "platform/component.h"

class TennisTrainingMachine : public Component {
public:
    using Action = void (TennisTrainingMachine::*)();
    static inline TennisTrainingMachine* Instance = nullptr;
    static constexpr int speed = 7;

    GameObject* _currentTrajectory = nullptr;
    Transform* _targetCube = nullptr;
    Transform* _serveTarget = nullptr;
    float _timerWait = 0.0f;
    float _lastServeTime = -5.0f;

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Update() override;

    void Init(Transform* targetCube);
    void SetActionServeToPlayer(Transform* serveTarget);
    void ResetRotation();

    void OnPlayerHitBall();
    void OnRoundEnd();
    void StartActionHitBall();
    void SecondReset();

    void ActionWaitForServe() {}
    void ActionServeToPlayer() {}
    void ActionReceiveServe() {}
    void ActionRunToBall();
    void ActionHitBall();
    void ActionSuccessHitBall();
    void ActionRoundEnd() {}

    Action action() const { return _action; }

private:
    Action _action = nullptr;
};
