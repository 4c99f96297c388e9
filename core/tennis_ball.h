#pragma once
// The ball in play. Every hit hands it a trajectory; it flies from point to point at a speed
// that depends on its height, judges while low whether it came down outside the court, and at
// the end of the chain (or past the far end of the play area) is handed to the physics engine.
// Its first contact once free decides the point by the half of the court it happens on.
#include "platform/component.h"
#include "platform/mathf.h"

class BallTrajectory;
class ParticleSystem;
class Renderer;
class Rigidbody;
class ShadowTennisBall;
class TrailRenderer;

class TennisBall : public Component {
public:
    using Action = void (TennisBall::*)();

    static inline TennisBall* Instance = nullptr;
    // A shot has been judged out and its point is pending.
    static inline bool OutOfBounds = false;

    float _speed = 0.75f;  // graded by difficulty when the ball starts
    float _speedMultiplier = 1.0f;
    float _ballFlyTime = 0.0f;  // since the last Reset; a new hit does not clear it
    float _minBallHeight = 0.3f;
    float _ballScale = 1.7691f;
    bool _ballHasBounced = false;
    bool _playedBounceSound = false;
    Vector3 _oldPos{0, 0, 0};
    float _lastCollisionTime = -4.0f;  // scene time of the last accepted contact in training

    // Scene references.
    Rigidbody* _rigidbody = nullptr;
    Renderer* _renderer = nullptr;
    ParticleSystem* _trailParticles = nullptr;
    TrailRenderer* _trailRenderer = nullptr;
    ShadowTennisBall* _tennisBallShadow = nullptr;
    GameObject* _outCube = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Stops the flight and puts the ball at rest, ready to be placed in a hand.
    void Reset();
    // Starts flying along the trajectory with the shot's speed factor. A missing trajectory or
    // an empty chain sets the ball free at once. playerHitPoint is not used.
    void OnPlayerHitBall(Transform* playerHitPoint, BallTrajectory* trajectory, float speedMultiplier);
    // The same, from the trajectory object a hitter created.
    void OnPlayerHitBall(Transform* playerHitPoint, GameObject* trajectoryObject, float speedMultiplier);
    void TempMakeInvisible(float time);
    // Shows the ball again and ends the serve's stand-in: one ball is seen at a time.
    void SetVisible();
    // Moves the ball so that its drawn sphere is centred on a point (a racket head, the top of
    // a toss); the ball's own centre sits a little above its drawn one.
    void PlaceLookAt(const Vector3& point);
    bool visible() const;
    void SetTrailEnabled(bool enabled);
    bool IsTrailEnabled() const;

    // Hands the ball to the physics engine with a one-off push in the direction of its last
    // frame of flight.
    void EnableRigidbodyPhysics();
    void CheckOutOfBounds();
    void OnBallOutPlayer1();
    void OnBallOutPlayer2();
    void OnPlayer1Win();
    void OnPlayer2Win();

    // The flight step's speed factor at a height: 30 at the ground, 20 at height 5.
    static float HeightSpeedFactor(float height) { return (5.0f - height) * 2.0f + 20.0f; }

    // Where the ball will be after `frames` more frames of `dt` if nothing strikes it: along its
    // chain as its flight moves it, then falling free from the release push. The shots' reach
    // cue reads it.
    Vector3 PredictPosition(int frames, float dt) const;
    // Frames of chain flight stepped by predictions so far: what the look-ahead costs, read by
    // the benchmarks and a test of the cue's work per frame.
    static inline long long predictionSteps = 0;

    Action action() const { return _action; }
    BallTrajectory* trajectory() const { return _trajectory; }
    int pointIndex() const { return _pointIndex; }
    // Called by a trajectory as it ends, so the ball never follows a destroyed chain.
    void ForgetTrajectory(const BallTrajectory* trajectory);

    void ActionNone() {}
    void ActionFlyAlongTrajectory();
    void ActionFreePhysics();

private:
    static void SetRenderer(Renderer* r, bool visible);

    Action _action = nullptr;
    BallTrajectory* _trajectory = nullptr;
    int _pointIndex = 0;
    // What was asked, for a scene without trail objects.
    bool _particleTrailOn = false;
    bool _lineTrailOn = false;
};
