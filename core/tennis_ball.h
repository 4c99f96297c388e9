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

    // Where the ball will be after `frames` (0 or more) frames of `dt` if nothing strikes it:
    // along its chain as its flight moves it, then falling free from the release push.
    Vector3 PredictPosition(int frames, float dt) const;

private:
    // Past the far end of the play area or wide of it, the ball is handed to physics. The corners
    // are looked up once per judgement (a prediction judges many frames of flight against them).
    struct PlayArea {
        bool known = false;
        Vector3 topLeft{0}, topRight{0};
        static PlayArea OfCourt();
        bool Left(const Vector3& pos) const;
    };

public:
    // The same flight carried on a frame at a time, so a whole path ahead costs one pass: the
    // swing cue and the stand spot judge every frame ahead from it. Reads the ball as it is when
    // made; a frame later it is out of date.
    class Forecast {
    public:
        Forecast(const TennisBall& ball, float dt);
        // Where the ball is after the frames stepped so far (none: where it is now).
        const Vector3& position() const { return _pos; }
        // One frame on; returns the new position.
        const Vector3& Step();

    private:
        const Vector3& StepAlongChain(const Vector3& target);
        void Release();
        // Where the free ball is `frames` frames after its release.
        Vector3 FallAt(int frames) const;
        enum class Phase { Chain, Falling, Still };
        Phase _phase = Phase::Still;
        float _dt;
        Vector3 _pos;
        // Along the chain.
        const BallTrajectory* _trajectory = nullptr;
        float _speed = 0.0f;
        Vector3 _last{0};
        int _index = 0;
        float _flyTime = 0.0f;
        float _releaseStep = 0.0f, _mass = 1.0f;  // the release push's physics step and mass
        PlayArea _area;
        // Falling free: from here, at this speed, this many frames so far.
        Vector3 _from{0}, _velocity{0};
        int _fallFrames = 0;
    };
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
