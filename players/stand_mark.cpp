#include "players/stand_mark.h"

#include "core/tennis_ball.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/wiring.h"
#include "players/player_figure.h"
#include "players/player_movement.h"
#include "players/stand_spot.h"

namespace {
// Gone once the ball is this far behind the figure: it cannot be met any more.
constexpr float kGoneBehind = 1.5f;

bool BallIsLive() {
    return GameModel::TennisGameState != TennisGameState::RoundOver &&
           GameModel::TennisGameState != TennisGameState::PlayerServe && !GameModel::PlayerWasLastToServe;
}
}  // namespace

void StandMark::Start() {
    Instance = this;
    GameModel::OnBallStruck.Subscribe(this, &StandMark::OnBallStruck);
    Show(false);
}

void StandMark::OnDestroy() {
    GameModel::OnBallStruck.Unsubscribe(this);
    if (Instance == this) Instance = nullptr;
}

void StandMark::OnBallStruck(BallStriker striker) {
    // The other side's stroke is raised before the ball takes its new flight: it is read next
    // frame.
    _pending = striker != BallStriker::Player;
    if (!_pending) Show(false);
}

void StandMark::Show(bool on) {
    _shown = on;
    if (_picture && _picture->activeSelf() != on) _picture->SetActive(on);
}

void StandMark::Update() {
    TennisBall* ball = TennisBall::Instance;
    Transform* figure = GameModel::PlayerTransform;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    if (!figure) return;  // the figure is made at the match's start, 0.2 s in
    if (_pending && ball->trajectory()) {
        _pending = false;
        const PlayerMovement* movement = GameModel::Player ? GameModel::Player->GetComponent<PlayerMovement>() : nullptr;
        _spot = StandSpot::Best(*ball, figure->position(), movement ? movement->playerSpeed : 6.0f,
                                Time::deltaTime > 0.0f ? Time::deltaTime : 1.0f / 60.0f);
        transform()->SetPosition(_spot);
        Show(true);
    }
    if (_shown && (!BallIsLive() || ball->transform()->position().z < figure->position().z - kGoneBehind)) Show(false);
}
