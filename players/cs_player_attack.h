#pragma once
// The player's shots. A command (lob, slice, volley; keys Z, X, C) starts a swing, and a moment
// later the delayed hit decides whether the swing reaches the ball; if it does, it places a copy
// of the shot's trajectory at the figure, turns it toward an aim point and hands it to the ball.
// A command given while the figure holds the ball is the serve. The controller also keeps the
// shot buttons lit or dark and shows the target reticle when a ball comes toward the figure.
#include "core/game_enums.h"
#include "core/shot_commands.h"
#include "platform/component.h"

class Animation;
class csPlayerMovement;

class csPlayerAttack : public Component, public ShotCommands {
public:
    // Beyond this a swing misses the ball altogether.
    static constexpr float kReach = 2.4f;
    // Closer than this the ball is struck wherever it is; farther, only while still in front.
    static constexpr float kLateSwingDistance = 1.3f;
    // Seconds of delay per unit of distance from figure to ball, for a rally shot.
    static constexpr float kDelayPerUnit = 0.05f;
    static constexpr float kServeDelay = 0.3f;

    Transform* playerTransform = nullptr;
    // The serve's aim points from side A and side B, handed over by the match flow.
    Transform* _serveTargetA = nullptr;
    Transform* _serveTargetB = nullptr;
    Animation* _animation = nullptr;
    csPlayerMovement* myPlayerMovement = nullptr;
    bool bRangeAttackEnabled = true;
    bool _allowEnableAttackWhenBallNear = true;
    GameObject* _currentTrajectory = nullptr;
    BallHitTypes _ballHitType = BallHitTypes::Lob;
    float _hitSpeedMultiplier = 1.0f;
    float _rangeAttackTime2 = 0.3f;

    void Start() override;
    void Update() override;

    // The shot commands; the HUD binds them to a press on its three buttons.
    void LobAttack() override;
    void SliceAttack() override;
    void VolleyAttack() override;

    void RangeAttackEnabled();
    void RangeAttackDisabled();
    void Refresh();
    void ReenableTrail();

    // Delayed and repeated steps.
    void InvokeDelayedHit();
    void DelayedHit();
    void SuccessHitBall();
    void SliceAttackStart();
    void UpdateReticleOn();

    // True while the shot buttons take presses (the slice button's state).
    bool CanAttackRange() const;
    float DistanceToBall() const;

private:
    struct Shot {
        BallHitTypes type;
        const std::string* clip;
        float speedMultiplier;
    };
    void StartShot(const Shot& shot);
    void AimRally(Transform* trajectory);
    void AimServe(Transform* trajectory);
    void SpawnHitEffect();
};
