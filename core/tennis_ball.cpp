#include "core/tennis_ball.h"

#include "core/ball_trajectory.h"
#include "core/game_model.h"
#include "core/shadow_tennis_ball.h"
#include "core/tennis_ball_serve_container.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/time.h"
#include "platform/wiring.h"

namespace {
// The scene's physics settings let this layer pass through the player's figure.
constexpr int kBallThroughPlayerLayer = 18;
constexpr float kOutJudgementDelay = 0.6f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kReleaseForce = 2000.0f;
constexpr float kTrainingContactGuard = 3.0f;

const char* BoolName(bool b) { return b ? "True" : "False"; }
bool Training() { return GameModel::TennisGameMode == TennisGameMode::Training; }

// One frame of flight toward the chain's current point: a low ball moves faster than a high one;
// chains stay below 15, where the factor reaches zero. The flight and its prediction share it.
Vector3 ChainStep(const Vector3& pos, const Vector3& target, float dt, float speed) {
    const float step = std::max(0.0f, dt * speed * TennisBall::HeightSpeedFactor(pos.y));
    return Vec3::MoveTowards(pos, target, step);
}

// Past the far end of the play area or wide of it, the ball is handed to physics. The corners are
// looked up once per judgement (a prediction judges many frames of flight against them).
struct PlayArea {
    bool known = false;
    Vector3 topLeft{0}, topRight{0};
    PlayArea() {
        TennisCourtVisuals* court = TennisCourtVisuals::Instance;
        if (!court || !court->PointTopLeft || !court->PointTopRight) return;
        known = true;
        topLeft = court->PointTopLeft->position();
        topRight = court->PointTopRight->position();
    }
    bool Left(const Vector3& pos) const {
        return known && (pos.z > topLeft.z - 2.0f || pos.x > topRight.x || pos.x < topLeft.x);
    }
};
}  // namespace

void TennisBall::Awake() {
    Instance = this;
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void TennisBall::Start() {
    Instance = this;
    _speed = _speed + (1.0f - GameModel::Difficulty()) * -0.2f;
    if (GameModel::BallPassesThroughPlayer()) gameObject()->layer = kBallThroughPlayerLayer;
    Reset();
}

void TennisBall::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TennisBall::Update() {
    if (_action) (this->*_action)();
}

void TennisBall::Reset() {
    _action = &TennisBall::ActionNone;
    if (_rigidbody) {
        _rigidbody->SetKinematic(true);
        _rigidbody->SetUseGravity(false);
    }
    OutOfBounds = false;
    _ballFlyTime = 0.0f;
    if (_tennisBallShadow) _tennisBallShadow->SetInPlay(false);
    transform()->SetLocalScale(Vector3(_ballScale));
    SetTrailEnabled(false);
    _ballHasBounced = false;
    _playedBounceSound = false;
    if (_outCube) _outCube->SetActive(false);
    // Back in a hand: whatever the serve's stand-in was showing is over.
    if (TennisBallServeContainer::Instance) TennisBallServeContainer::Instance->SetInactive();
}

void TennisBall::OnPlayerHitBall(Transform* /*playerHitPoint*/, GameObject* trajectoryObject, float speedMultiplier) {
    OnPlayerHitBall(nullptr, trajectoryObject ? trajectoryObject->GetComponent<BallTrajectory>() : nullptr,
                    speedMultiplier);
}

void TennisBall::OnPlayerHitBall(Transform* /*playerHitPoint*/, BallTrajectory* trajectory, float speedMultiplier) {
    _pointIndex = 0;
    _action = &TennisBall::ActionFlyAlongTrajectory;
    _trajectory = trajectory;
    if (_rigidbody) {
        _rigidbody->SetKinematic(true);
        _rigidbody->SetUseGravity(false);
    }
    if (_tennisBallShadow) _tennisBallShadow->SetInPlay(true);
    SetTrailEnabled(false);
    _ballHasBounced = false;
    _playedBounceSound = false;
    _speedMultiplier = speedMultiplier;
    // Struck: the real ball is the one seen from here on, even if a serve had hidden it for
    // its toss; the stand-in that showed the toss goes at the same moment.
    SetVisible();
    // The release push measures the last frame's motion; a flight that never took a frame must
    // not measure it from where an earlier flight ended.
    _oldPos = transform()->position();
    if (!_trajectory || _trajectory->PointCount() == 0) {
        Log::Write("TennisBall: a hit without trajectory points sets the ball free");
        EnableRigidbodyPhysics();
    }
}

void TennisBall::ForgetTrajectory(const BallTrajectory* trajectory) {
    if (_trajectory == trajectory) _trajectory = nullptr;
}

void TennisBall::ActionFlyAlongTrajectory() {
    const float dt = Time::deltaTime;
    _ballFlyTime += dt;
    if (_ballFlyTime > kOutJudgementDelay) CheckOutOfBounds();

    Vector3 target;
    if (!_trajectory || !_trajectory->PointPosition(_pointIndex, target)) {
        EnableRigidbodyPhysics();
        return;
    }
    Transform* t = transform();
    const Vector3 pos = ChainStep(t->position(), target, dt, _speedMultiplier * _speed);
    t->SetPosition(pos);

    if (Vec3::Distance(pos, target) < kArrivalDistance) {
        if (_pointIndex == 1) {
            Time::timeScale = 1.0f;
            SetTrailEnabled(true);
        }
        ++_pointIndex;
        const int bounce = _trajectory->PointOfFirstBounce;
        if (_pointIndex >= bounce - 2 && !_playedBounceSound) {
            GameModel::OnBallBounce.Invoke();
            _playedBounceSound = true;
        }
        if (_pointIndex >= bounce + 3) _ballHasBounced = true;
        if (_pointIndex > _trajectory->PointCount() - 1) EnableRigidbodyPhysics();
    }

    if (_ballFlyTime > kOutJudgementDelay && PlayArea().Left(pos)) EnableRigidbodyPhysics();
    _oldPos = pos;
}

Vector3 TennisBall::PredictPosition(int frames, float dt) const {
    Vector3 pos = transform()->position();
    Vector3 velocity(0);
    if (_action == &TennisBall::ActionFlyAlongTrajectory) {
        Vector3 last = _oldPos;
        int index = _pointIndex;
        float flyTime = _ballFlyTime;
        bool released = false;
        const PlayArea area;
        while (frames > 0 && !released) {
            Vector3 target;
            if (!_trajectory || !_trajectory->PointPosition(index, target)) {
                last = pos;  // set free at the start of the frame: no push
                break;
            }
            --frames;
            ++predictionSteps;
            flyTime += dt;
            last = pos;
            pos = ChainStep(pos, target, dt, _speedMultiplier * _speed);
            if (Vec3::Distance(pos, target) < kArrivalDistance && ++index > _trajectory->PointCount() - 1) released = true;
            if (flyTime > kOutJudgementDelay && area.Left(pos)) released = true;
        }
        if (frames <= 0) return pos;
        // The release push of EnableRigidbodyPhysics, applied over one physics step.
        const float mass = _rigidbody && _rigidbody->mass > 0 ? _rigidbody->mass : 1.0f;
        velocity = (pos - last) * kReleaseForce * Time::fixedDeltaTime / mass;
    } else if (_action == &TennisBall::ActionFreePhysics && _rigidbody && _rigidbody->useGravity()) {
        velocity = _rigidbody->velocity();
    } else {
        return pos;  // at rest, or in a hand
    }
    // Falling free; the first contact ends the point, so the ground is not modelled.
    const float t = static_cast<float>(frames) * dt;
    return pos + velocity * t + Physics::gravity() * (0.5f * t * t);
}

void TennisBall::EnableRigidbodyPhysics() {
    Log::Write("EnableRigidbodyPhysics");
    _action = &TennisBall::ActionFreePhysics;
    REQUIRE_WIRED(_rigidbody, "_rigidbody on the ball");
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUseGravity(true);
    _rigidbody->AddForce((transform()->position() - _oldPos) * kReleaseForce);
}

void TennisBall::ActionFreePhysics() {
    if (!_rigidbody) return;
    // The speed first: the trail's switch is a stored setting, read from the store.
    const Vector3 v = _rigidbody->velocity();
    if (std::fabs(v.x) < 0.01f && std::fabs(v.z) < 0.01f && IsTrailEnabled()) SetTrailEnabled(false);
}

void TennisBall::CheckOutOfBounds() {
    if (OutOfBounds || _ballHasBounced || GameModel::TennisGameState == TennisGameState::RoundOver) return;
    // Both flags are false here, so the line is always the same.
    Log::Write("OutOfBounds False, _ballHasBounced False");
    const Vector3 pos = transform()->position();
    if (!(pos.y < _minBallHeight + 0.1f)) return;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    if (!court || !court->FieldCenter || !court->CourtTopLeft || !court->CourtBottomRight) return;
    const Vector3 topLeft = court->CourtTopLeft->position();
    const Vector3 bottomRight = court->CourtBottomRight->position();
    // A ball exactly on a line is in.
    if (pos.z > court->FieldCenter->position().z) {
        if (pos.z > topLeft.z || pos.x > bottomRight.x || pos.x < topLeft.x) OnBallOutPlayer1();
    } else {
        if (pos.z < bottomRight.z || pos.x > bottomRight.x || pos.x < topLeft.x) OnBallOutPlayer2();
    }
}

void TennisBall::OnBallOutPlayer1() {
    OutOfBounds = true;
    GameModel::TennisGameState = TennisGameState::RoundOver;
    GameModel::Player1Lost = true;
    GameModel::OnBallOut.Invoke(false);
    Invoke(&TennisBall::OnPlayer2Win, 2.0f);
}

void TennisBall::OnBallOutPlayer2() {
    OutOfBounds = true;
    GameModel::TennisGameState = TennisGameState::RoundOver;
    GameModel::OnBallOut.Invoke(true);
    Invoke(&TennisBall::OnPlayer1Win, 2.0f);
}

void TennisBall::OnPlayer1Win() {
    Log::Write("OnPlayer1Win");
    if (GameModel::TennisGameState == TennisGameState::RoundOver && !OutOfBounds) return;
    OutOfBounds = false;
    if (GameModel::TennisGameScoring) GameModel::TennisGameScoring->AddPointPlayer1();
    GameModel::OnTennisScoreChangeInvoke();
    Reset();
}

void TennisBall::OnPlayer2Win() {
    Log::Write("OnPlayer2Win");
    if (GameModel::TennisGameState == TennisGameState::RoundOver && !OutOfBounds) return;
    OutOfBounds = false;
    if (GameModel::TennisGameScoring) GameModel::TennisGameScoring->AddPointPlayer2();
    GameModel::OnTennisScoreChangeInvoke();
    Reset();
}

void TennisBall::OnCollisionEnter(const Collision& collision) {
    const float now = Time::timeSinceLevelLoad;
    if (now - kTrainingContactGuard < _lastCollisionTime) return;
    if (Training()) {
        _lastCollisionTime = now;
        GameModel::Player1Lost = false;
    }
    if (Log::WantsDebug())
        Log::Write(std::string("TennisBall OnCollisionEnter TennisGameState = ") + ToString(GameModel::TennisGameState) +
                   ", Player1Lost = " + BoolName(GameModel::Player1Lost));
    if (GameModel::TennisGameState == TennisGameState::RoundOver || GameModel::Player1Lost) return;
    if (!_rigidbody || !_rigidbody->useGravity()) return;  // still flying along its chain
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    const float netZ = court && court->FieldCenter ? court->FieldCenter->position().z : 0.0f;
    // The net and its posts are the court's objects named so.
    const bool net = collision.gameObject && collision.gameObject->name.rfind("Net", 0) == 0;
    GameModel::OnBallContact.Invoke(transform()->position(), net);
    if (transform()->position().z > netZ) {
        if (GameModel::TennisGameScoring) GameModel::TennisGameScoring->AddPointPlayer1();
    } else {
        GameModel::Player1Lost = true;
        if (GameModel::TennisGameScoring) GameModel::TennisGameScoring->AddPointPlayer2();
    }
    Log::Write(" OnTennisScoreChangeInvoke OnCollisionEnter");
    GameModel::OnTennisScoreChangeInvoke();
}

void TennisBall::TempMakeInvisible(float time) {
    SetRenderer(_renderer, false);
    // A newer hide replaces an older one still pending, which would show the ball too soon.
    CancelInvoke(&TennisBall::SetVisible);
    Invoke(&TennisBall::SetVisible, time);
}

void TennisBall::PlaceLookAt(const Vector3& point) {
    Transform* t = transform();
    const Vector3 offset = _renderer ? _renderer->transform()->position() - t->position() : Vector3(0);
    t->SetPosition(point - offset);
}

bool TennisBall::visible() const { return _renderer && _renderer->enabled() && _renderer->gameObject()->activeInHierarchy(); }

void TennisBall::SetVisible() {
    SetRenderer(_renderer, true);
    // Exactly one ball is seen: the serve's stand-in goes as the real ball comes back.
    if (TennisBallServeContainer::Instance) TennisBallServeContainer::Instance->SetInactive();
}

void TennisBall::SetRenderer(Renderer* r, bool visible) {
    if (r) r->SetEnabled(visible);
}

void TennisBall::SetTrailEnabled(bool enabled) {
    switch (GameModel::BallTrail()) {
        case 0:
            _particleTrailOn = enabled;
            if (_trailParticles) _trailParticles->SetEmissionEnabled(enabled);
            break;
        case 1:
            _lineTrailOn = enabled;
            if (_trailRenderer) {
                _trailRenderer->SetEnabled(enabled);
                _trailRenderer->Clear();
            }
            break;
        default: break;
    }
}

bool TennisBall::IsTrailEnabled() const {
    switch (GameModel::BallTrail()) {
        case 0: return _trailParticles ? _trailParticles->emissionEnabled() : _particleTrailOn;
        case 1: return _trailRenderer ? _trailRenderer->enabled() : _lineTrailOn;
        default: return false;
    }
}
