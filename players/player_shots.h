#pragma once
// The player's shots. A command (lob, slice, volley; keys Z, X, C) starts a swing, and a moment
// later the delayed hit decides whether the swing reaches the ball; if it does, it places a copy
// of the shot's trajectory at the figure, turns it toward an aim point and hands it to the ball.
// A command given while the figure holds the ball is the serve. The controller also keeps the
// shot buttons lit or dark and shows the target reticle when a ball comes toward the figure.
#include "core/game_enums.h"
#include "core/shot_commands.h"
#include "platform/component.h"
#include "platform/mathf.h"
#include "players/swing_forecast.h"
#include "players/swing_timing.h"

class Animation;
class PlayerMovement;
class FigureSettings;

class PlayerShots : public Component, public ShotCommands {
public:
    // Beyond this a swing misses the ball altogether.
    static constexpr float kReach = 2.4f;
    // Closer than this the ball is struck wherever it is; farther, only while still in front.
    static constexpr float kLateSwingDistance = 1.3f;
    // Seconds of delay per unit of distance from figure to ball, for a rally shot.
    static constexpr float kDelayPerUnit = 0.05f;
    static constexpr float kServeDelay = 0.3f;
    // A rally ball more than this far to the figure's left is met with the backhand; nearer
    // the middle, or to the right, with the shot's own (forehand) swing.
    static constexpr float kBackhandSide = 0.2f;
    // The racket's ribbon: how long a swing's band lasts, and how soon after the command it
    // fades (past every swing's follow-through) and over how long.
    static constexpr float kSwingTrailTime = 0.3f;
    static constexpr float kSwingTrailFadeAt = 0.6f;
    static constexpr float kSwingTrailFade = 0.2f;

    // What a swing judged with the figure and the ball at these places does to the ball: strikes
    // it, is too late (the ball level with or behind the figure and out of easy reach: the swing
    // counts but the ball flies on), or misses it altogether. The delayed hit and the swing cue
    // both judge by it.
    enum class SwingReach { Strikes, Late, OutOfReach };
    static SwingReach JudgeReach(const Vector3& figure, const Vector3& ball);
    // The word for a swing that did not strike: "EARLY", "LATE" or "WIDE".
    static const char* MissWord(const Vector3& figure, const Vector3& ball);

    Transform* playerTransform = nullptr;
    // The serve's aim points from side A and side B, handed over by the match flow.
    Transform* _serveTargetA = nullptr;
    Transform* _serveTargetB = nullptr;
    Animation* _animation = nullptr;
    PlayerMovement* myPlayerMovement = nullptr;
    bool bRangeAttackEnabled = true;
    bool _allowEnableAttackWhenBallNear = true;
    GameObject* _currentTrajectory = nullptr;
    BallHitTypes _ballHitType = BallHitTypes::Lob;
    float _hitSpeedMultiplier = 1.0f;
    float _rangeAttackTime2 = 0.3f;
    // The latest swing is a backhand: the ball was on the figure's left, away from the racket.
    bool _backhand = false;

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
    void FadeSwingTrail();

    // True while the shot buttons take presses (the slice button's state).
    bool CanAttackRange() const;
    float DistanceToBall() const;

    // Whether a shot command given `framesFromNow` frames from now (0: in this frame) would
    // strike the incoming ball: the ball and the figure are carried on to the moment its
    // delayed hit is judged, and judged there as the delayed hit judges. Never during the
    // player's own serve (which always reaches), nor for a ball the player struck last.
    bool SwingWouldReach(int framesFromNow = 0) const;
    // The same for this frame, worked out once as the frame's update begins: the swing cue.
    bool swingMoment() const { return _swingMoment; }
    // The span of frames, from this one on, in which a press would strike the incoming ball, as
    // far as it can be seen coming (the figure keeping its pace): the ring closes on it.
    struct SwingWindow {
        bool ahead = false;  // a span is coming (or open now)
        int opensIn = 0;     // frames from now to its first frame (0: open now)
        int closesIn = 0;    // frames from now to its last frame
    };
    const SwingWindow& swingWindow() const { return _swingWindow; }
    static constexpr float kSwingWindowLookAhead = 1.0f;  // seconds
    // Training lets only the slice go on after a lost ball (the lob and the volley are refused).
    static bool OnlySliceTaken();

private:
    struct Shot {
        BallHitTypes type;
        const std::string* clip;
        float speedMultiplier;
    };
    void StartShot(const Shot& shot);
    // Starts a swing clip so that its racket meets the ball `toContact` seconds from now.
    void PlaySwingToMeet(const std::string& clip, float toContact);
    // Holds the latest swing's preparation and lets its forward swing go in time.
    void DriveSwing();
    SwingTiming TimingOf(const std::string& clip) const;
    bool BallOnBackhandSide() const;
    void StartSwingTrail();
    void AimRally(Transform* trajectory);
    void AimServe(Transform* trajectory);
    void SpawnHitEffect();
    void ShowSwingCue();
    // After a swing that did not strike an incoming ball, under the figure: "EARLY" when the
    // ball had not reached the figure yet, "LATE" when it had passed, "WIDE" when it went by
    // out of reach to the side.
    void ShowMiss(const char* word);
    SwingWindow FindSwingWindow() const;
    bool IncomingBall() const;
    // Starts this frame's judgements of a press ahead; false when no press would be taken.
    bool BeginForecast() const;
    // The frames ahead judged from one pass over the ball's path: scratch, filled anew by every
    // judgement.
    mutable SwingForecast _forecast;
    bool _swingMoment = false;
    SwingWindow _swingWindow;
    // The swing being timed: its clip, when it was commanded and how long until it is judged.
    const std::string* _swingClip = nullptr;
    SwingTiming _swingTiming;
    float _swingCommandedAt = 0.0f;
    float _swingToContact = 0.0f;

    FigureSettings* _setting = nullptr;
};
