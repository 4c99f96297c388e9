#pragma once
// The computer opponent.
#include "platform/component.h"

class CharacterCustomizationVisuals;

class TennisOpponentAI : public Component {
public:
    static inline TennisOpponentAI* Instance = nullptr;

    CharacterCustomizationVisuals* Visuals = nullptr;
    Transform* _targetCube = nullptr;
    Transform* _serveTarget = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Init(Transform* targetCube);
    // Serve toward the target after the opponent's own wait.
    void SetActionServeToPlayer(Transform* serveTarget) { _serveTarget = serveTarget; }
    // Face the player.
    void ResetRotation();
};
