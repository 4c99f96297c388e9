#pragma once
// Plays the human's side with the human's own controls only: it pushes the movement axes and
// presses the three shot commands. It plays as a person does, with a person's limits scaled by
// its skill (1 sharp, 0 a first-timer):
//   - it starts to move a reaction time after the other side's stroke;
//   - it runs to where it judges the ball can be met, with an error in that judgement;
//   - it times its swing by the ring it sees closing: it aims for the middle of the span in
//     which a press reaches, no sooner than its swing reaction after the ring shows, with an
//     error in that timing; a ball it cannot meet it swings at anyway, late, as it goes by.
// It serves after a short pause.
#include "platform/component.h"
#include "platform/mathf.h"

class PlayerShots;

class AutoplayBot : public Component {
public:
    // Set by the command line: the match scene then gets a bot.
    static inline bool Enabled = false;
    static inline float DefaultSkill = 0.5f;

    float skill = DefaultSkill;
    // How it plays: as a person does, or standing where it is and pressing by the cue alone
    // (what the cue shows a player who does not run).
    enum class Style { Play, StandStill };
    static inline Style DefaultStyle = Style::Play;
    Style style = DefaultStyle;

    // The limits at a skill, for the README and the tests: the mean reaction time (s), the
    // spread of the error in where it runs to (m, one standard deviation), and the spread of the
    // error in when it swings (s).
    static float ReactionTime(float skill);
    static float PositionError(float skill);
    static float CorrectionTime(float skill);
    static float SwingReaction(float skill);
    static float TimingError(float skill);

    void Start() override;
    void Update() override;

    // Where the bot wants to stand to meet the ball now in flight (court coordinates), before
    // its error is added.
    Vector3 InterceptPoint() const;

private:
    void Drive(const Vector3& target);
    void Swing();
    void NewBall();

    int _lastState = -1;
    const class BallTrajectory* _lastTrajectory = nullptr;
    int _lastPointIndex = 0;
    float _flightTime = 0.0f;
    bool _servedThisState = false;
    float _stateTime = 0.0f;
    float _servePause = 0.8f;
    float _reaction = 0.2f;
    Vector3 _runError{0, 0, 0};
    float _timingError = 0.0f;
    bool _swungThisFlight = false;
    bool _hasPlan = false;
    bool _ringSeen = false;
    bool _standing = false;
    float _ringSeenAt = 0.0f;
    float _plannedPress = 0.0f;
};
