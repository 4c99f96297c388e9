#pragma once
// Runs the player's figure about the court from the keys, a gamepad or the touch joystick: a
// constant speed in the stick's direction (world axes), a steady fall that keeps it on the
// ground, the run or idle clip by its speed, and its facing.
#include "platform/component.h"
#include "platform/mathf.h"

class Animation;
class CharacterController;
class PlayerShots;

class PlayerMovement : public Component {
public:
    static inline PlayerMovement* Instance = nullptr;

    PlayerShots* myPlayerAttack = nullptr;
    Transform* playerTransform = nullptr;
    CharacterController* character = nullptr;
    Vector3 movement{0, 0, 0};
    Vector3 tempVector{0, 0, 0};
    Quaternion rotateToDirection{1, 0, 0, 0};
    float playerSpeed = 6.0f;
    bool bRotateDirection = false;
    Animation* _playerAnimation = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    // Stops every clip and all motion, and makes the figure face the net; the match flow calls
    // it after placing the figure.
    void Reset();
    void StartStandStill();

    // The figure's ground speed as the clips see it: from the controller's last move.
    float HorizontalSpeed() const;

private:
    void ChooseAnimation();
    // Steers from one axis source; false when both its axes are at rest.
    bool Steer(float h, float v, float dt);
    bool AnyAttackPlaying() const;
    Vector3 _lastVelocity{0, 0, 0};  // when the figure has no controller
};
