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
#include "players/cs_player.h"
#include "players/cs_player_attack.h"

namespace {
// Home: the middle of the baseline, a step behind it.
constexpr float kHomeZ = -12.5f;
}  // namespace

void AutoplayBot::Start() {
    skill = Mathf::Clamp01(skill);
    NewPointNoise();
}

void AutoplayBot::NewPointNoise() {
    // A weaker bot reacts later, lines up worse and swings from further away.
    _servePause = Random::Range(0.5f, 1.2f);
    _reaction = Random::Range(0.05f, 0.15f) + (1.0f - skill) * Random::Range(0.0f, 0.5f);
    _aimError = Random::Range(-1.0f, 1.0f) * (1.0f - skill) * 2.2f;
    _swingDistance = Random::Range(3.5f, 6.0f) + (1.0f - skill) * Random::Range(-2.0f, 3.0f);
    _swungThisFlight = false;
}

Vector3 AutoplayBot::InterceptPoint() const {
    TennisBall* ball = TennisBall::Instance;
    Vector3 home(0, 0, kHomeZ);
    if (!ball) return home;
    const BallTrajectory* t = ball->trajectory();
    if (!t || t->PointCount() == 0) return ball->transform()->position();
    // The ball is easiest to meet as it rises again after its bounce.
    int i = std::min(t->PointOfFirstBounce + 2, t->PointCount() - 1);
    Vector3 p;
    if (!t->PointPosition(i, p)) return ball->transform()->position();
    return p;
}

void AutoplayBot::Drive(const Vector3& target) {
    Transform* me = GameModel::PlayerTransform;
    Vector3 d = target - me->position();
    d.y = 0;
    float m = std::sqrt(d.x * d.x + d.z * d.z);
    // Ease off over the last half metre so it settles instead of dithering.
    float gain = m < 0.05f ? 0.0f : std::min(1.0f, m / 0.5f);
    Input::SetVirtualAxis("Horizontal", m > 0 ? d.x / m * gain : 0.0f);
    Input::SetVirtualAxis("Vertical", m > 0 ? d.z / m * gain : 0.0f);
}

void AutoplayBot::Swing() {
    csPlayerAttack* attack = GameModel::Player ? GameModel::Player->GetComponent<csPlayerAttack>() : nullptr;
    if (!attack) return;
    float r = Random::value();
    if (r < 0.45f)
        attack->SliceAttack();
    else if (r < 0.8f)
        attack->LobAttack();
    else
        attack->VolleyAttack();
    _swingCooldown = 0.45f;
}

void AutoplayBot::Update() {
    Transform* me = GameModel::PlayerTransform;
    TennisBall* ball = TennisBall::Instance;
    if (!me || !ball) return;
    const TennisGameState state = GameModel::TennisGameState;
    if (static_cast<int>(state) != _lastState) {
        _lastState = static_cast<int>(state);
        _stateTime = 0.0f;
        _servedThisState = false;
    }
    _stateTime += Time::deltaTime;
    _swingCooldown -= Time::deltaTime;

    // A new flight: a new chain, or the same one begun again.
    const BallTrajectory* t = ball->trajectory();
    if (t != _lastTrajectory || ball->pointIndex() < _lastPointIndex) {
        _lastTrajectory = t;
        _flightTime = 0.0f;
        NewPointNoise();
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
    const bool incoming = state != TennisGameState::RoundOver && !GameModel::PlayerWasLastToServe && t &&
                          t->PointPosition(std::min(t->PointOfFirstBounce, t->PointCount() - 1), bounce) &&
                          bounce.z < net;
    if (!incoming) {
        // After our shot, drift back to the middle of the baseline.
        Drive(state == TennisGameState::BallFlyToOpponent ? Vector3(0, 0, kHomeZ + 1.5f) : pos);
        return;
    }
    if (_flightTime < _reaction) {
        Drive(pos);
        return;
    }
    Vector3 target = InterceptPoint();
    target.x += _aimError;
    // Stay on our own half: crossing during our own serve would be a court invasion.
    target.z = std::min(target.z, net - 1.0f);
    Drive(target);
    const bool inFront = b.z > pos.z - 0.3f;
    if (!_swungThisFlight && inFront && _swingCooldown <= 0 && Vec3::Distance(pos, b) < _swingDistance) {
        _swungThisFlight = true;
        Swing();
    }
}
