/*
 * Runs a small state machine: Update calls whichever method _action points at, once a frame. A
 * serve request schedules the first stroke; the stroke passes to a short pause, then to the chase,
 * which leads back to a stroke once the ball is in reach. Events for the player's hit and a score
 * change also switch _action, so whatever sets it last decides the next frame. Strokes share
 * _lastServeTime, which spaces them out, and _currentTrajectory, which holds the latest path.
 */
#include "players/tennis_training_machine.h"

#include "ui/match_hint_card.h"

#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "players/stroke_aim.h"
#include "services/match_recorder.h"

void TennisTrainingMachine::OnEnable() {
    GameModel::OnPlayerServe.Subscribe(this, &TennisTrainingMachine::OnPlayerHitBall);
    GameModel::OnTennisScoreChanged.Subscribe(this, &TennisTrainingMachine::OnRoundEnd);
}

void TennisTrainingMachine::OnDisable() {
    GameModel::OnPlayerServe.Unsubscribe(this);
    GameModel::OnTennisScoreChanged.Unsubscribe(this);
}

void TennisTrainingMachine::Init(Transform* targetCube) {
    _targetCube = targetCube;
    Instance = this;
    _action = &TennisTrainingMachine::ActionWaitForServe;
}

void TennisTrainingMachine::Update() {
    // The machine stays still while the scene's opening settles.
    if (Time::timeSinceLevelLoad <= 1.5f) return;
    if (_action) (this->*_action)();
}

void TennisTrainingMachine::ResetRotation() { transform()->SetEulerAngles({0, 0, 0}); }

void TennisTrainingMachine::SetActionServeToPlayer(Transform* serveTarget) {
    Init(_targetCube);
    Log::Write("TennisTrainingMachine SetActionServeToPlayer!");
    ResetRotation();
    _action = &TennisTrainingMachine::ActionServeToPlayer;
    _serveTarget = serveTarget;
    // Random::value() runs from 0 to 1, so the stroke state begins 0.8 to 1.8 seconds from now;
    // until then the empty serve action idles.
    Invoke(&TennisTrainingMachine::StartActionHitBall, Random::value() + 0.8f);
}

void TennisTrainingMachine::OnPlayerHitBall() {
    // A hit reported after the point is decided must not replace the idle action set by
    // OnRoundEnd.
    if (GameModel::TennisGameState == TennisGameState::RoundOver || GameModel::Player1Lost) return;
    Log::Write("Opponent Hit Ball");
    _action = &TennisTrainingMachine::ActionRunToBall;
}

void TennisTrainingMachine::ActionRunToBall() {
    TennisBall* ball = TennisBall::Instance;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    REQUIRE_WIRED(court, "TennisCourtVisuals in the scene");
    REQUIRE_WIRED(court->FieldCenter, "FieldCenter on the court");
    REQUIRE_WIRED(court->CourtTopLeft, "CourtTopLeft on the court");
    REQUIRE_WIRED(court->CourtBottomRight, "CourtBottomRight on the court");
    const Vector3 b = ball->transform()->position();
    float c = 0;
    // RunTarget also fills c, the z the ball must reach before a stroke is allowed below.
    const Vector3 target = StrokeAim::RunTarget(b, court->FieldCenter->position().z, c);
    Vector3 pos = transform()->position();
    Vector3 step = Vec3::MoveTowards(pos, target, static_cast<float>(speed) * Time::deltaTime);
    // Keeps the machine 3 units inside both side edges, while z stays pinned to the far line. The
    // marker still gets the unclamped target.
    float x = Mathf::Clamp(step.x, court->CourtTopLeft->position().x + 3.0f, court->CourtBottomRight->position().x - 3.0f);
    transform()->SetPosition({x, pos.y, court->CourtTopLeft->position().z});
    if (b.z >= c && Vec3::Distance(transform()->position(), b) < 0.5f) {
        transform()->SetEulerAngles({0, 0, 0});
        StartActionHitBall();
    }
    if (_targetCube) _targetCube->SetPosition(target);
}

void TennisTrainingMachine::StartActionHitBall() { _action = &TennisTrainingMachine::ActionHitBall; }

void TennisTrainingMachine::ActionHitBall() {
    const float now = Time::timeSinceLevelLoad;
    // A first training opens with its card: the first ball waits until it is read.
    if (now - _lastServeTime < 3.0f || MatchHintCard::HoldsTraining()) return;
    _lastServeTime = now;
    Log::Write("ActionHitBall");
    GameModel::PlayerWasLastToServe = false;
    if (_currentTrajectory) GameObject::Destroy(_currentTrajectory);
    _currentTrajectory = StrokeAim::CreateSliceCopy(transform()->position());
    // Returns are aimed at the serve target too, not only the opening serve.
    if (_currentTrajectory && _serveTarget) StrokeAim::AimServeRule(_currentTrajectory->transform(), _serveTarget->position());
    MatchRecorder::Hit("machine", "Slice");
    GameModel::OnBallStruck.Invoke(BallStriker::Machine);
    StrokeAim::LaunchBall(_currentTrajectory, transform(), 1.0f);
    _action = &TennisTrainingMachine::ActionSuccessHitBall;
    _timerWait = 0.0f;
}

void TennisTrainingMachine::ActionSuccessHitBall() {
    _timerWait += Time::deltaTime;
    // After 0.3 seconds the chase resumes without waiting for the player's hit.
    if (_timerWait > 0.3f) _action = &TennisTrainingMachine::ActionRunToBall;
}

void TennisTrainingMachine::OnRoundEnd() {
    _action = &TennisTrainingMachine::ActionRoundEnd;
    ResetRotation();
    // The second reset restores the idle action if something, such as a pending serve, changed it
    // within those 0.2 seconds.
    Invoke(&TennisTrainingMachine::SecondReset, 0.2f);
}

void TennisTrainingMachine::SecondReset() {
    _action = &TennisTrainingMachine::ActionRoundEnd;
    ResetRotation();
}
