#pragma once
// The computer opponent: serves when the flow asks, runs toward the ball after each of the
// player's hits, strikes it back with the slice trajectory, and stands still between points.
#include "platform/component.h"
#include "platform/mathf.h"

class Animation;
class CharacterCustomizationVisuals;

class TennisOpponentAI : public Component {
public:
    using Action = void (TennisOpponentAI::*)();
    static inline TennisOpponentAI* Instance = nullptr;
    static constexpr const char* PLAYER_RUN = "PlayerRun";
    static constexpr const char* PLAYER_STAND = "PlayerStand";
    static constexpr const char* PLAYER_ATTACK = "PlayerAttackLob";
    static constexpr int speed = 7;
    // The serve's toss goes up this long before the strike, the time the overhead swing takes
    // from its start to meeting the ball.
    static constexpr float kServeTossLead = 0.3f;

    CharacterCustomizationVisuals* Visuals = nullptr;
    Transform* RacketHead = nullptr;  // set in the stored figure: where its racket meets the ball
    Animation* _animation = nullptr;
    GameObject* _currentTrajectory = nullptr;
    bool _isInMotion = false;
    Transform* _targetCube = nullptr;
    float _difficulty = 0.5f;
    Vector3 _oldPos{0, 0, 0};
    Transform* _serveTarget = nullptr;
    float _timerWait = 0.0f;
    // Seconds into its stroke clip at which the racket meets the ball; set in the stored figure.
    float _attackContactTime = 0.3f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Init(Transform* targetCube);
    void SetActionServeToPlayer(Transform* serveTarget);
    void ResetRotation();

    void OnPlayerHitBall();
    void OnRoundEnd();
    void StartActionHitBall();
    void StartServeToss();
    void SecondReset();
    void CheckIsInMotion();

    void ActionWaitForServe() {}
    void ActionServeToPlayer() {}
    void ActionReceiveServe() {}
    void ActionRunToBall();
    void ActionHitBall();
    void ActionSuccessHitBall();
    void ActionRoundEnd();

    Action action() const { return _action; }

    // Aims a stroke by the rally rule: stretched by the length factor, then wild (toward the
    // centre, turned at random) or aimed at the player's half. True for a wild stroke.
    bool AimRallyRule(Transform* copy, float lengthFactor);

private:
    void CrossFadeDefault(const char* clip);
    void FaceHeadingOf(const Vector3& target);
    void MoveMarker(const Vector3& at);

    Action _action = nullptr;
};
