/*
 * Moves the ball through three states held as a method pointer: at rest, flying along a
 * trajectory's points, and free under the physics engine. Reset puts it at rest, a hit starts the
 * flight, and EnableRigidbodyPhysics ends it. A point can be decided in two ways: in flight, when
 * a low ball is judged out and the award follows after a delay, or by a contact once the ball is
 * free. The shared round state and Player1Lost keep one from scoring on top of the other. Forecast
 * replays flight and fall on its own copies, so a change to the flight rules must be made there
 * too.
 */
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
// Seconds of flight before the ball can be judged out or leave the play area. The count runs from
// Reset, so a return hit does not get a fresh delay.
constexpr float kOutJudgementDelay = 0.6f;
constexpr float kArrivalDistance = 0.1f;
// Force per unit moved in the last frame. With mass 1 and a physics step of 0.02, a last move of
// 0.1 gives a force of 200 and a speed of 200 x 0.02 = 4.
constexpr float kReleaseForce = 2000.0f;
constexpr float kTrainingContactGuard = 3.0f;

const char* BoolName(bool b) { return b ? "True" : "False"; }
bool Training() { return GameModel::TennisGameMode == TennisGameMode::Training; }

// One frame of flight toward the chain's current point: a low ball moves faster than a high one;
// chains stay below 15, where the factor reaches zero. The flight and its prediction share it.
Vector3 ChainStep(const Vector3& pos, const Vector3& target, float dt, float speed) {
    // At height 0 with speed 0.75 and dt 1/60 the step is 30 x 0.75 / 60 = 0.375; at height 5 it
    // is 0.25. Above 15 the factor is negative, and without the clamp the ball would back away
    // from its target.
    const float step = std::max(0.0f, dt * speed * TennisBall::HeightSpeedFactor(pos.y));
    // The move stops at the target, so a frame passes one point at most and the unused part of the
    // step is dropped.
    return Vec3::MoveTowards(pos, target, step);
}

}  // namespace

TennisBall::PlayArea TennisBall::PlayArea::OfCourt() {
    PlayArea area;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    // Without both corners the area stays unknown, and Left then answers false for every position.
    if (!court || !court->PointTopLeft || !court->PointTopRight) return area;
    area.known = true;
    area.topLeft = court->PointTopLeft->position();
    area.topRight = court->PointTopRight->position();
    return area;
}

bool TennisBall::PlayArea::Left(const Vector3& pos) const {
    // The far limit lies 2 units before the corner: with the corner at z 20, the ball has left
    // once z exceeds 18. There is no limit at the near end.
    return known && (pos.z > topLeft.z - 2.0f || pos.x > topRight.x || pos.x < topLeft.x);
}

void TennisBall::Awake() {
    Instance = this;
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void TennisBall::Start() {
    Instance = this;
    // Difficulty 1 keeps 0.75, 0.5 gives 0.65 and 0 gives 0.55. The field is changed in place, so
    // a second run would lower it again.
    _speed = _speed + (1.0f - GameModel::Difficulty()) * -0.2f;
    if (GameModel::BallPassesThroughPlayer()) gameObject()->layer = kBallThroughPlayerLayer;
    Reset();
}

void TennisBall::OnDestroy() {
    // A ball that has registered itself since then keeps its place.
    if (Instance == this) Instance = nullptr;
}

void TennisBall::Update() {
    if (_action) (this->*_action)();
}

void TennisBall::Reset() {
    _action = &TennisBall::ActionNone;
    if (_rigidbody) {
        // Kinematic, so that gravity and contacts do not move a ball that is being held.
        _rigidbody->SetKinematic(true);
        _rigidbody->SetUseGravity(false);
    }
    // An out award still pending from OnBallOutPlayer1 or OnBallOutPlayer2 finds this cleared and,
    // while the round is over, returns without scoring.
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
    // The conditional's type is BallTrajectory*, which selects the other overload. A missing
    // object or component arrives there as null and sets the ball free.
    OnPlayerHitBall(nullptr, trajectoryObject ? trajectoryObject->GetComponent<BallTrajectory>() : nullptr,
                    speedMultiplier);
}

void TennisBall::OnPlayerHitBall(Transform* /*playerHitPoint*/, BallTrajectory* trajectory, float speedMultiplier) {
    _pointIndex = 0;
    _action = &TennisBall::ActionFlyAlongTrajectory;
    _trajectory = trajectory;
    if (_rigidbody) {
        // The previous shot may have ended in free physics; the body must stop being simulated
        // before the chain moves it.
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
    // This has to follow the _oldPos assignment: the last move then measures zero, so the ball
    // drops from rest instead of being pushed.
    if (!_trajectory || _trajectory->PointCount() == 0) {
        Log::Write("TennisBall: a hit without trajectory points sets the ball free");
        EnableRigidbodyPhysics();
    }
}

void TennisBall::ForgetTrajectory(const BallTrajectory* trajectory) {
    // Only the chain being followed is dropped, so an older trajectory that ends after a new hit
    // leaves the new flight alone. With none left, the next flight frame sets the ball free.
    if (_trajectory == trajectory) _trajectory = nullptr;
}

void TennisBall::ActionFlyAlongTrajectory() {
    const float dt = Time::deltaTime;
    _ballFlyTime += dt;
    // Runs before the move, so it judges the position the ball reached in the previous frame.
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
        // Arrival at the second point returns time to normal speed, whatever scale was in force,
        // and only now does the trail start.
        if (_pointIndex == 1) {
            Time::timeScale = 1.0f;
            SetTrailEnabled(true);
        }
        ++_pointIndex;
        // The index already names the next target here. With a first bounce at point 10, the
        // bounce event fires on reaching point 7, and _ballHasBounced is set on reaching point 12.
        // Until then a low ball can still be judged out, which covers the landing itself.
        const int bounce = _trajectory->PointOfFirstBounce;
        if (_pointIndex >= bounce - 2 && !_playedBounceSound) {
            GameModel::OnBallBounce.Invoke();
            _playedBounceSound = true;
        }
        if (_pointIndex >= bounce + 3) _ballHasBounced = true;
        if (_pointIndex > _trajectory->PointCount() - 1) EnableRigidbodyPhysics();
    }

    if (_ballFlyTime > kOutJudgementDelay && PlayArea::OfCourt().Left(pos)) EnableRigidbodyPhysics();
    // Must stay after the releases above: they measure the push from the previous frame's
    // position, and updating it earlier would make that push zero.
    _oldPos = pos;
}

Vector3 TennisBall::PredictPosition(int frames, float dt) const {
    Forecast flight(*this, dt);
    for (int i = 0; i < frames; ++i) flight.Step();
    return flight.position();
}

TennisBall::Forecast::Forecast(const TennisBall& ball, float dt) : _dt(dt), _pos(ball.transform()->position()) {
    if (ball._action == &TennisBall::ActionFlyAlongTrajectory) {
        _phase = Phase::Chain;
        _trajectory = ball._trajectory;
        _speed = ball._speedMultiplier * ball._speed;
        _last = ball._oldPos;
        _index = ball._pointIndex;
        _flyTime = ball._ballFlyTime;
        // The mass divides the release push, so a missing body or a mass of zero counts as 1.
        _mass = ball._rigidbody && ball._rigidbody->mass > 0 ? ball._rigidbody->mass : 1.0f;
        _releaseStep = Time::fixedDeltaTime;
        _area = PlayArea::OfCourt();
    } else if (ball._action == &TennisBall::ActionFreePhysics && ball._rigidbody && ball._rigidbody->useGravity()) {
        _phase = Phase::Falling;
        _from = _pos;
        _velocity = ball._rigidbody->velocity();
        _pos = FallAt(0);
    }
    // Else at rest, or in a hand: it stays where it is.
}

// A chain that has run out releases and falls within the same frame; a release at the end of a
// chain step starts falling on the next one.
const Vector3& TennisBall::Forecast::Step() {
    if (_phase == Phase::Still) return _pos;
    if (_phase == Phase::Chain) {
        Vector3 target;
        if (_trajectory && _trajectory->PointPosition(_index, target)) return StepAlongChain(target);
        _last = _pos;  // set free at the start of the frame: no push
        Release();
    }
    return _pos = FallAt(++_fallFrames);
}

const Vector3& TennisBall::Forecast::StepAlongChain(const Vector3& target) {
    ++predictionSteps;
    _flyTime += _dt;
    _last = _pos;
    _pos = ChainStep(_pos, target, _dt, _speed);
    // The index advances only on arrival, because && skips the increment otherwise. With 20
    // points, reaching point 19 makes it 20, which exceeds 19 and releases the ball.
    bool released = Vec3::Distance(_pos, target) < kArrivalDistance && ++_index > _trajectory->PointCount() - 1;
    if (_flyTime > kOutJudgementDelay && _area.Left(_pos)) released = true;
    if (released) Release();
    return _pos;
}

void TennisBall::Forecast::Release() {
    _phase = Phase::Falling;
    _from = _pos;
    // The push of EnableRigidbodyPhysics, applied over one physics step.
    _velocity = (_pos - _last) * kReleaseForce * _releaseStep / _mass;
    // The fall is computed from the release point, so its frame count starts again from zero.
    _fallFrames = 0;
}

Vector3 TennisBall::Forecast::FallAt(int frames) const {
    // The first contact ends the point, so the ground is not modelled.
    const float t = static_cast<float>(frames) * _dt;
    // Computed directly from the elapsed time rather than summed per frame: 50 frames of 0.02 make
    // t = 1, and gravity of -9.81 then lowers the ball by 4.905. Drag is not included.
    return _from + _velocity * t + Physics::gravity() * (0.5f * t * t);
}

void TennisBall::EnableRigidbodyPhysics() {
    Log::Write("EnableRigidbodyPhysics");
    _action = &TennisBall::ActionFreePhysics;
    REQUIRE_WIRED(_rigidbody, "_rigidbody on the ball");
    // A kinematic body ignores forces, so this comes before AddForce.
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUseGravity(true);
    _rigidbody->AddForce((transform()->position() - _oldPos) * kReleaseForce);
}

void TennisBall::ActionFreePhysics() {
    if (!_rigidbody) return;
    // The speed first: the trail's switch is a stored setting, read from the store.
    const Vector3 v = _rigidbody->velocity();
    // Only sideways speed counts; a ball bouncing on the spot loses its trail too.
    if (std::fabs(v.x) < 0.01f && std::fabs(v.z) < 0.01f && IsTrailEnabled()) SetTrailEnabled(false);
}

void TennisBall::CheckOutOfBounds() {
    if (OutOfBounds || _ballHasBounced || GameModel::TennisGameState == TennisGameState::RoundOver) return;
    // Both flags are false here, so the line is always the same.
    Log::Write("OutOfBounds False, _ballHasBounced False");
    const Vector3 pos = transform()->position();
    // With the default minimum of 0.3, only a ball below world height 0.4 is judged.
    if (!(pos.y < _minBallHeight + 0.1f)) return;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    if (!court || !court->FieldCenter || !court->CourtTopLeft || !court->CourtBottomRight) return;
    const Vector3 topLeft = court->CourtTopLeft->position();
    const Vector3 bottomRight = court->CourtBottomRight->position();
    // A ball exactly on a line is in.
    if (pos.z > court->FieldCenter->position().z) {
        // The half the ball is over decides who loses the point, not a record of the last hitter.
        // With the far line at z 12, a ball at 12.5 is out against player 1.
        if (pos.z > topLeft.z || pos.x > bottomRight.x || pos.x < topLeft.x) OnBallOutPlayer1();
    } else {
        if (pos.z < bottomRight.z || pos.x > bottomRight.x || pos.x < topLeft.x) OnBallOutPlayer2();
    }
}

void TennisBall::OnBallOutPlayer1() {
    OutOfBounds = true;
    // Ending the round at once stops OnCollisionEnter from scoring the same ball during the two
    // seconds before the award.
    GameModel::TennisGameState = TennisGameState::RoundOver;
    GameModel::Player1Lost = true;
    GameModel::OnBallOut.Invoke(false);
    Invoke(&TennisBall::OnPlayer2Win, 2.0f);
}

void TennisBall::OnBallOutPlayer2() {
    OutOfBounds = true;
    GameModel::TennisGameState = TennisGameState::RoundOver;
    // The argument tells listeners whether player 1 gains the point: true here, false in
    // OnBallOutPlayer1.
    GameModel::OnBallOut.Invoke(true);
    Invoke(&TennisBall::OnPlayer1Win, 2.0f);
}

void TennisBall::OnPlayer1Win() {
    Log::Write("OnPlayer1Win");
    // A finished round with the out flag already cleared means this award was settled or cancelled
    // by Reset, so no point is added.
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
    // Listeners hear of the new score before Reset, while the ball is still where it ended up.
    GameModel::OnTennisScoreChangeInvoke();
    Reset();
}

void TennisBall::OnCollisionEnter(const Collision& collision) {
    const float now = Time::timeSinceLevelLoad;
    // In training, a contact accepted at second 10 blocks others until 13. The initial -4 lets a
    // contact at time 0 through, since -3 is not below -4.
    if (now - kTrainingContactGuard < _lastCollisionTime) return;
    if (Training()) {
        _lastCollisionTime = now;
        // Clearing the loss lets training go on accepting contacts after a ball lands in the near
        // half.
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
    // Sent before the point is added, so listeners still see the old score. Whether the net was
    // hit does not affect who gets the point.
    GameModel::OnBallContact.Invoke(transform()->position(), net);
    // A contact exactly at the net's z falls to the other branch and counts for player 2.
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
    // If the sphere is drawn 0.1 below the ball's centre, the offset is -0.1, and a target height
    // of 2.0 puts the centre at 2.1. Without a renderer the centre itself goes to the point.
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
                // Drops the points already recorded, so a new trail does not stretch from where
                // the last one ended.
                _trailRenderer->Clear();
            }
            break;
        default: break;
    }
}

bool TennisBall::IsTrailEnabled() const {
    switch (GameModel::BallTrail()) {
        // The trail object's real state wins; the remembered request answers only when there is no
        // such object.
        case 0: return _trailParticles ? _trailParticles->emissionEnabled() : _particleTrailOn;
        case 1: return _trailRenderer ? _trailRenderer->enabled() : _lineTrailOn;
        default: return false;
    }
}
