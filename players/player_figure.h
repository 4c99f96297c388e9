#pragma once
// The player's figure: registers itself with the match when it is created, attaches its tennis
// components and registers its clips (PlayerSetting), and stands still once the match leaves
// for the map.
#include "platform/component.h"

class Animation;
class CharacterCustomizationVisuals;
class PlayerShots;
class PlayerMovement;

class PlayerFigure : public Component {
public:
    Animation* _animation = nullptr;
    PlayerMovement* Movement = nullptr;
    PlayerShots* PlayerAttack = nullptr;
    // Set in the stored figure.
    Transform* BallHitPoint = nullptr;  // where returns start; handed to the ball on a hit
    Transform* BallHitPointBackhand = nullptr;  // where backhand returns start, on the other side
    Transform* RacketHead = nullptr;    // where the racket meets the ball
    CharacterCustomizationVisuals* Visuals = nullptr;
    Transform* BallHitArea = nullptr;   // the reticle's distance test

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlayerSetting();
    void OnLoadMap();
};
