#pragma once
// Plays the human's side with the human's own controls only: it pushes the movement axes and
// presses the three shot commands. It runs toward where the incoming ball will bounce up,
// swings when the ball is close in front, and serves after a short pause. Its skill (0 to 1)
// sets how quickly it reacts and how well it lines up with the ball.
#include "platform/component.h"
#include "platform/mathf.h"

class csPlayerAttack;

class AutoplayBot : public Component {
public:
    // Set by the command line: the match scene then gets a bot.
    static inline bool Enabled = false;
    static inline float DefaultSkill = 0.5f;

    float skill = DefaultSkill;

    void Start() override;
    void Update() override;

    // Where the bot wants to stand to meet the ball now in flight (court coordinates).
    Vector3 InterceptPoint() const;

private:
    void Drive(const Vector3& target);
    void Swing();
    void NewPointNoise();

    int _lastState = -1;
    const class BallTrajectory* _lastTrajectory = nullptr;
    int _lastPointIndex = 0;
    float _flightTime = 0.0f;
    bool _servedThisState = false;
    float _stateTime = 0.0f;
    float _servePause = 0.8f;
    float _reaction = 0.2f;
    float _swingCooldown = 0.0f;
    float _aimError = 0.0f;
    float _swingDistance = 5.0f;
    bool _swungThisFlight = false;
};
