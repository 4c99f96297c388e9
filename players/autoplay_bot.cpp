#include "players/autoplay_bot.h"

#include <cmath>

#include "core/ball_trajectory.h"
#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/stand_mark.h"

namespace {
// Home: the middle of the baseline, a step behind it.
constexpr float kHomeZ = -12.5f;

// Arrived within this (m); once standing, moves again only for more than this.
constexpr float kArrived = 0.05f;
constexpr float kStepAgain = 0.4f;

// A normally distributed draw (Box-Muller) from the game's one random source.
float Gaussian() {
    const float u1 = std::max(Random::value(), 1e-6f);
    const float u2 = Random::value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * Mathf::PI * u2);
}

// The limits of a person, from a sharp player (skill 1) to a first-timer (skill 0), in a
// straight line between. They stay within what people show in such tasks; where in that range
// was set by the README's balance table.
float Scaled(float sharp, float firstTimer, float skill) {
    return sharp + (firstTimer - sharp) * (1.0f - Mathf::Clamp01(skill));
}
}  // namespace

// From the other side's stroke to the first step: 0.28 s sharp, 0.5 s for a first-timer.
float AutoplayBot::ReactionTime(float skill) { return Scaled(0.28f, 0.5f, skill); }
// The first reading of where the ball can be met is off by this much (one standard deviation):
// 2.6 m sharp, 3.1 m for a first-timer (the mark of where to stand is read, and run to, with
// this error too)...
float AutoplayBot::PositionError(float skill) { return Scaled(2.6f, 3.1f, skill); }
// ...and is put right as the ball comes, the error shrinking by e in this time: 0.8 s sharp,
// 1.1 s for a first-timer.
float AutoplayBot::CorrectionTime(float skill) { return Scaled(0.8f, 1.1f, skill); }
// From the swing cue lighting up to the press: 0.1 s sharp, 0.3 s for a first-timer...
float AutoplayBot::SwingReaction(float skill) { return Scaled(0.1f, 0.3f, skill); }
// ...give or take this much (one standard deviation): 30 ms sharp, a fifth of a second new.
float AutoplayBot::TimingError(float skill) { return Scaled(0.03f, 0.2f, skill); }

void AutoplayBot::Start() {
    skill = Mathf::Clamp01(skill);
    NewBall();
}

void AutoplayBot::NewBall() {
    _servePause = Random::Range(0.5f, 1.2f);
    _reaction = std::max(0.12f, ReactionTime(skill) + Gaussian() * 0.05f);
    const float e = PositionError(skill);
    _runError = {Gaussian() * e, 0.0f, Gaussian() * e * 0.5f};
    _timingError = Gaussian() * TimingError(skill);
    _swungThisFlight = false;
    _hasPlan = false;
    _ringSeen = false;
}

Vector3 AutoplayBot::InterceptPoint() const {
    TennisBall* ball = TennisBall::Instance;
    Transform* me = GameModel::PlayerTransform;
    REQUIRE_WIRED_V(ball, "TennisBall in the scene", Vector3(0, 0, kHomeZ));
    if (!me) return {0, 0, kHomeZ};  // the figure is made at the match's start, 0.2 s in
    // As a person does: where the mark shows.
    if (StandMark::Instance) return StandMark::Instance->spot();
    return ball->transform()->position();
}

void AutoplayBot::Drive(const Vector3& target) {
    Transform* me = GameModel::PlayerTransform;
    Vector3 d = target - me->position();
    d.y = 0;
    float m = std::sqrt(d.x * d.x + d.z * d.z);
    // Once there it stands, and sets off again only for a real step: a figure that starts and
    // stops for every few centimetres of its reading would never stand still to swing.
    _standing = m < (_standing ? kStepAgain : kArrived);
    float gain = _standing ? 0.0f : std::min(1.0f, m / 0.5f);
    Input::SetVirtualAxis("Horizontal", m > 0 ? d.x / m * gain : 0.0f);
    Input::SetVirtualAxis("Vertical", m > 0 ? d.z / m * gain : 0.0f);
}

void AutoplayBot::Swing() {
    if (!GameModel::Player) return;  // the figure is made at the match's start, 0.2 s in
    PlayerShots* attack = GameModel::Player->GetComponent<PlayerShots>();
    REQUIRE_WIRED(attack, "PlayerShots on the figure");
    float r = Random::value();
    // Only the slice is lit (training, after a lost ball): that one it presses.
    if (PlayerShots::OnlySliceTaken()) r = 0.0f;
    if (r < 0.45f)
        attack->SliceAttack();
    else if (r < 0.8f)
        attack->LobAttack();
    else
        attack->VolleyAttack();
}


void AutoplayBot::Update() {
    Transform* me = GameModel::PlayerTransform;
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    if (!me) return;  // the figure is made at the match's start, 0.2 s in
    const TennisGameState state = GameModel::TennisGameState;
    if (static_cast<int>(state) != _lastState) {
        _lastState = static_cast<int>(state);
        _stateTime = 0.0f;
        _servedThisState = false;
        // A point decided or a serve coming: whatever was planned for the last ball is off.
        if (state == TennisGameState::RoundOver || state == TennisGameState::OpponentServe ||
            state == TennisGameState::PlayerServe)
            NewBall();
    }
    _stateTime += Time::deltaTime;

    // A new flight: a new chain, or the same one begun again.
    const BallTrajectory* t = ball->trajectory();
    if (t != _lastTrajectory || ball->pointIndex() < _lastPointIndex) {
        _lastTrajectory = t;
        _flightTime = 0.0f;
        NewBall();
    }
    _lastPointIndex = ball->pointIndex();
    _flightTime += Time::deltaTime;

    const Vector3 pos = me->position();
    const Vector3 b = ball->transform()->position();
    if (state == TennisGameState::PlayerServe) {
        Drive(pos);
        if (_stateTime > _servePause && !_servedThisState) {
            _servedThisState = true;
            Swing();
        }
        return;
    }
    const TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    const float net = court && court->FieldCenter ? court->FieldCenter->position().z : 0.0f;
    Vector3 bounce;
    const bool incoming = state != TennisGameState::RoundOver && state != TennisGameState::OpponentServe &&
                          !GameModel::PlayerWasLastToServe && t &&
                          t->PointPosition(std::min(t->PointOfFirstBounce, t->PointCount() - 1), bounce) &&
                          bounce.z < net;
    if (!incoming) {
        // After our shot, drift back to the middle of the baseline.
        const bool home = state == TennisGameState::BallFlyToOpponent && style == Style::Play;
        Drive(home ? Vector3(0, 0, kHomeZ + 1.5f) : pos);
        return;
    }
    // Nobody moves before seeing the stroke.
    if (_flightTime < _reaction) {
        Drive(pos);
        return;
    }
    // The first reading of the ball is off by the run error; the bot corrects it as it watches.
    const float unread = std::exp(-(_flightTime - _reaction) / CorrectionTime(skill));
    Vector3 target = InterceptPoint() + _runError * unread;
    // Stay on our own half: crossing during our own serve would be a court invasion.
    target.z = std::min(target.z, net - 1.0f);
    PlayerShots* attack = GameModel::Player ? GameModel::Player->GetComponent<PlayerShots>() : nullptr;
    Drive(style == Style::StandStill ? pos : target);
    if (_swungThisFlight) return;
    REQUIRE_WIRED(attack, "PlayerShots on the figure");
    const float now = Time::timeSinceLevelLoad;
    const PlayerShots::SwingWindow& ring = attack->swingWindow();
    // The ring closes, then is full: the press goes for the middle of the span it shows then,
    // with this player's timing error, and a swing reaction after the ring first showed at the
    // soonest.
    if (ring.ahead && !_ringSeen) {
        _ringSeen = true;
        _ringSeenAt = now;
    }
    if (!_hasPlan && ring.ahead && ring.opensIn == 0) {
        const float middle = now + 0.5f * static_cast<float>(ring.closesIn) * Time::deltaTime;
        _plannedPress = std::max(middle + _timingError, _ringSeenAt + SwingReaction(skill));
        _hasPlan = true;
    }
    if (_hasPlan) {
        if (now >= _plannedPress) {
            _swungThisFlight = true;
            Swing();
        }
    } else if (b.z < pos.z + 1.0f && Vec3::Distance(pos, b) < 4.0f) {
        // No cue and the ball going by: a swing at it all the same.
        _swungThisFlight = true;
        Swing();
    }
}
