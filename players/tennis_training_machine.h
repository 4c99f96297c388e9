#pragma once
// The ball machine of training mode.
#include "platform/component.h"

class TennisTrainingMachine : public Component {
public:
    static inline TennisTrainingMachine* Instance = nullptr;

    Transform* _targetCube = nullptr;
    Transform* _serveTarget = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Init(Transform* targetCube) {
        _targetCube = targetCube;
        Instance = this;
    }
    void SetActionServeToPlayer(Transform* serveTarget) { _serveTarget = serveTarget; }
    void ResetRotation();
};
