/*
 * Runs the opponent as a state machine: `_action` points to the method that Update calls each
 * frame, and events and delayed calls switch it. A serve goes from SetActionServeToPlayer through
 * the toss to the strike; a rally loops from running to the ball, through striking it and a short
 * pause, back to running. GameModel::TennisGameState is shared with the rest of the match and
 * decides whether a strike is a serve, a return or no longer allowed. Init has to run first, as it
 * sets the first action and the difficulty used for aiming.
 */
#include "players/tennis_opponent_ai.h"

#include <algorithm>
#include <string>

#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "core/tennis_ball_serve_container.h"
#include "core/tennis_court_visuals.h"
#include "customization/character_customization_visuals.h"
#include "platform/animation/animation.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "players/arrow_bleep.h"
#include "players/hit_effects.h"
#include "players/stroke_aim.h"
#include "services/match_recorder.h"
#include "services/sounds_controller.h"

void TennisOpponentAI::Awake() {
    if (!_animation) _animation = GetComponentInChildren<Animation>(true);
}

// OnDisable removes these same two subscriptions, so a change to one list needs the same change in
// the other.
void TennisOpponentAI::OnEnable() {
    GameModel::OnPlayerServe.Subscribe(this, &TennisOpponentAI::OnPlayerHitBall);
    GameModel::OnTennisScoreChanged.Subscribe(this, &TennisOpponentAI::OnRoundEnd);
}

void TennisOpponentAI::OnDisable() {
    GameModel::OnPlayerServe.Unsubscribe(this);
    GameModel::OnTennisScoreChanged.Unsubscribe(this);
}

void TennisOpponentAI::OnDestroy() {
    // Cleared only while it still points here, so another opponent that has since registered in
    // Init is kept.
    if (Instance == this) Instance = nullptr;
}

void TennisOpponentAI::Init(Transform* targetCube) {
    _targetCube = targetCube;
    Instance = this;
    _difficulty = GameModel::Difficulty();
    if (Visuals) Visuals->Refresh();
    _action = &TennisOpponentAI::ActionWaitForServe;
    // The position is recorded before the repeating check starts, so the first check doesn't take
    // the distance from a stale point for motion.
    _oldPos = transform()->position();
    InvokeRepeating(&TennisOpponentAI::CheckIsInMotion, 0.0f, 0.1f);
}

void TennisOpponentAI::Update() {
    if (_action) (this->*_action)();
}

void TennisOpponentAI::CheckIsInMotion() {
    Vector3 p = transform()->position();
    // More than 0.13 in a 0.1 s interval means faster than about 1.3 units a second; slower
    // drifting counts as standing.
    _isInMotion = Vec3::Distance(_oldPos, p) > 0.13f;
    _oldPos = p;
}

void TennisOpponentAI::ResetRotation() { transform()->SetEulerAngles({0, 180, 0}); }

void TennisOpponentAI::SetActionServeToPlayer(Transform* serveTarget) {
    ResetRotation();
    _action = &TennisOpponentAI::ActionServeToPlayer;
    _serveTarget = serveTarget;
    if (ArrowBleep* arrow = ArrowBleep::Instance) {
        arrow->transform()->SetPosition(transform()->position());
        arrow->PlayAnimation();
    }
    // A random value of 0.4 puts the strike 1.2 s from now, and the toss kServeTossLead before
    // that.
    const float strikeIn = Random::value() + 0.8f;
    Invoke(&TennisOpponentAI::StartServeToss, strikeIn - kServeTossLead);
    Invoke(&TennisOpponentAI::StartActionHitBall, strikeIn);
}

void TennisOpponentAI::StartServeToss() {
    // This call was scheduled earlier, and the point or the action may have changed since; the
    // toss is then dropped.
    if (_action != &TennisOpponentAI::ActionServeToPlayer || GameModel::TennisGameState != TennisGameState::OpponentServe)
        return;
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    // The real ball hides (it shows again as it is struck) while the stand-in is tossed up to
    // where the overhead swing, started now, meets it.
    ball->TempMakeInvisible(0.5f);
    if (TennisBallServeContainer::Instance)
        TennisBallServeContainer::Instance->Play(ball->transform()->position(), transform()->eulerAngles());
    if (_animation) _animation->Play(PLAYER_ATTACK);
}

void TennisOpponentAI::OnPlayerHitBall() {
    if (GameModel::TennisGameState == TennisGameState::RoundOver || GameModel::Player1Lost) return;
    Log::Write("Opponent Hit Ball");
    _action = &TennisOpponentAI::ActionRunToBall;
}

void TennisOpponentAI::CrossFadeDefault(const char* clip) {
    REQUIRE_WIRED(_animation, "_animation on the opponent");
    const bool current = _animation->isPlaying() && _animation->clip && _animation->clip->name == clip;
    if (current) return;
    // Recorded for the test above, which compares this clip's name on the next call and so keeps a
    // per-frame caller from restarting the fade.
    if (AnimationState* s = (*_animation)[clip]) _animation->clip = s->sharedClip();
    _animation->CrossFade(clip);
}

void TennisOpponentAI::FaceHeadingOf(const Vector3& target) { StrokeAim::FaceFlat(transform(), target); }

void TennisOpponentAI::MoveMarker(const Vector3& at) {
    if (_targetCube) _targetCube->SetPosition(at);
}

namespace {
// A shot called out ends the point at once, though its point is counted 2 s later: the ball is
// dead, and striking it would take the point out of RoundOver.
bool BallIsDead() { return GameModel::TennisGameState == TennisGameState::RoundOver; }
}  // namespace

void TennisOpponentAI::ActionRunToBall() {
    if (BallIsDead()) {
        _action = &TennisOpponentAI::ActionRoundEnd;
        return;
    }
    TennisBall* ball = TennisBall::Instance;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    REQUIRE_WIRED(court, "TennisCourtVisuals in the scene");
    REQUIRE_WIRED(court->FieldCenter, "FieldCenter on the court");
    REQUIRE_WIRED(court->PointTopLeft, "PointTopLeft on the court");
    REQUIRE_WIRED(court->PointTopRight, "PointTopRight on the court");
    // The ball's position is read once, so the run target, the reach test and the marker all agree
    // within the frame.
    const Vector3 b = ball->transform()->position();
    float c = 0;
    const Vector3 target = StrokeAim::RunTarget(b, court->FieldCenter->position().z, c);

    Vector3 pos = transform()->position();
    Vector3 next = Vec3::MoveTowards(pos, target, static_cast<float>(speed) * Time::deltaTime);
    // The target carries the ball's height; keeping the old y stops the opponent from rising
    // toward it.
    next.y = pos.y;
    // Stays 3 units inside both corner points: corners at x -8 and 8 allow -5 to 5. The next line
    // keeps it from crossing the net limit.
    next.x = Mathf::Clamp(next.x, court->PointTopLeft->position().x + 3.0f, court->PointTopRight->position().x - 3.0f);
    next.z = std::max(next.z, c);
    transform()->SetPosition(next);

    // This flag comes from the last 0.1 s check and not from the step just made, so the clip may
    // change a few frames after the movement does.
    if (!_isInMotion) {
        CrossFadeDefault(PLAYER_STAND);
        ResetRotation();
    } else {
        CrossFadeDefault(PLAYER_RUN);
    }

    if (b.z >= c) {
        // A full 3D distance from the opponent's origin, so height counts: a ball 1.0 away and 1.2
        // up is at about 1.56 and is not struck yet.
        float r = Vec3::Distance(transform()->position(), b);
        if (r < 1.5f) {
            ResetRotation();
            StartActionHitBall();
            MoveMarker(target);
            return;
        }
        // Between 1.5 and 2 units the heading is left alone, which avoids sharp turns as the ball
        // comes close.
        if (r <= 2.0f) {
            MoveMarker(target);
            return;
        }
    }
    if (_isInMotion) FaceHeadingOf(target);
    MoveMarker(target);
}

void TennisOpponentAI::StartActionHitBall() {
    // Must be read before `_action` is overwritten below. If the toss was skipped or its clip has
    // ended, the swing is started here instead.
    const bool tossed = _action == &TennisOpponentAI::ActionServeToPlayer && _animation &&
                        _animation->IsPlaying(PLAYER_ATTACK);
    _action = &TennisOpponentAI::ActionHitBall;
    REQUIRE_WIRED(_animation, "_animation on the opponent");
    if (tossed) return;  // a serve's swing began with its toss
    // A return is struck at once: the swing joins just before its contact, so the racket is
    // there when the ball leaves it, and follows through after.
    constexpr float kJoinBeforeContact = 0.05f;
    _animation->CrossFade(PLAYER_ATTACK, 0.1f);
    if (AnimationState* s = _animation->GetState(PLAYER_ATTACK))
        s->time = std::max(0.0f, _attackContactTime - kJoinBeforeContact);
}

// Sets the copy's length and heading for a return; true means a wild stroke. The caller must have
// checked the court points used here. With even draws the chance of a wild stroke is half of m:
// difficulty 0.6 gives m = 0.4, so about one in five, turned by up to 14 degrees.
bool TennisOpponentAI::AimRallyRule(Transform* copy, float f) {
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    const float m = 1.0f - _difficulty;
    Vector3 s = copy->localScale();
    copy->SetLocalScale({s.x, s.y, s.z * f});
    float u1 = Random::value(), u2 = Random::value();
    if (u2 < m * u1) {
        // A wild stroke: toward the court's centre, turned by up to w degrees either way.
        float w = 10.0f + 10.0f * m;
        float heading = StrokeAim::HeadingTo(copy->position(), court->FieldCenter->position()) + Random::Range(-w, w);
        copy->SetEulerAngles({0, heading, 0});
        return true;
    }
    const Vector3 serveCenter = court->OpponentNormalServeCenter->position();
    // A lower difficulty widens the range beyond the court's sides: at 0.6 by 0.8 units on each
    // side, at 1 not at all.
    float x = Random::Range(court->CourtTopLeft->position().x - 2.0f * m, court->CourtBottomRight->position().x + 2.0f * m);
    Vector3 aim(x, serveCenter.y, serveCenter.z);
    if (GameModel::PlayerTransform) {
        Vector3 playerPos = GameModel::PlayerTransform->position();
        // At difficulty 0.6 an aim within 2.0 units of the player moves by 2.9, toward the half of
        // the court where the player is not.
        if (Vec3::Distance(aim, playerPos) < _difficulty + 1.4f) {
            Log::Write("Too close to player!");
            float shift = _difficulty * 4.0f + 0.5f;
            aim.x += playerPos.x < court->FieldCenter->position().x ? shift : -shift;
        }
    }
    StrokeAim::FaceFlat(copy, aim);
    return false;
}

void TennisOpponentAI::ActionHitBall() {
    // The strike runs in a later Update than the one that chose it, so the point can have ended in
    // between.
    if (BallIsDead()) {
        _action = &TennisOpponentAI::ActionRoundEnd;
        return;
    }
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    GameModel::PlayerWasLastToServe = false;
    // The last stroke's copy lives until the next strike, so at most one is held at a time.
    if (_currentTrajectory) GameObject::Destroy(_currentTrajectory);
    _currentTrajectory = nullptr;
    if (GameModel::SoundsController) GameModel::SoundsController->PlayTennisBallHit();
    const Vector3 pos = transform()->position();
    _currentTrajectory = StrokeAim::CreateSliceCopy(pos);
    HitEffects::Spawn(pos, Visuals ? Visuals->BallHitPoint : nullptr);

    // The deeper the opponent stands, the longer its return.
    float f = Random::value() * 0.3f + 0.5f;
    // Adds up to 0.2 between the net and the back corner: halfway, a base of 0.65 becomes 0.75.
    if (court && court->FieldCenter && court->PointTopLeft) {
        float centerZ = court->FieldCenter->position().z;
        f += 0.2f * (pos.z - centerZ) / (court->PointTopLeft->position().z - centerZ);
    }
    if (Log::WantsDebug()) Log::Write("trajectoryLengthFactor = " + FormatFloat(f));

    if (_currentTrajectory && court) {
        Transform* copy = _currentTrajectory->transform();
        // The serve target is for the serve alone: every return is aimed by the rally rule, so
        // the difficulty keeps shaping the rally after the opponent's first service game.
        const bool serving = GameModel::TennisGameState == TennisGameState::OpponentServe;
        if (serving && _serveTarget)
            StrokeAim::AimServeRule(copy, _serveTarget->position());
        else if (court->FieldCenter && court->OpponentNormalServeCenter && court->CourtTopLeft && court->CourtBottomRight)
            AimRallyRule(copy, f);
    }
    // Used up by this strike; the next serve gets its target through SetActionServeToPlayer.
    _serveTarget = nullptr;
    // Changed only after `serving` has been read, since the new state would make a serve look like
    // a return.
    GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
    MatchRecorder::Hit("opponent", "Slice");
    // Raised before the launch, so listeners still find the ball on its old flight; StandMark
    // waits for its next Update for this reason.
    GameModel::OnBallStruck.Invoke(BallStriker::Opponent);
    // Struck at the racket (at the top of the toss for a serve), not at the opponent's feet.
    StrokeAim::LaunchBall(_currentTrajectory, transform(), 1.0f, RacketHead);
    _action = &TennisOpponentAI::ActionSuccessHitBall;
    _timerWait = 0.0f;
}

void TennisOpponentAI::ActionSuccessHitBall() {
    _timerWait += Time::deltaTime;
    // Just after the launch the ball is still within striking distance, and running at once would
    // strike it again.
    if (_timerWait > 0.3f) _action = &TennisOpponentAI::ActionRunToBall;
}

void TennisOpponentAI::OnRoundEnd() {
    _action = &TennisOpponentAI::ActionRoundEnd;
    ResetRotation();
    // Repeats the reset a moment later, overruling an action that was set in the meantime.
    Invoke(&TennisOpponentAI::SecondReset, 0.2f);
}

void TennisOpponentAI::SecondReset() {
    _action = &TennisOpponentAI::ActionRoundEnd;
    ResetRotation();
}

void TennisOpponentAI::ActionRoundEnd() {
    // Called every frame after the point, so it leaves early once the stand clip is playing.
    if (_animation && _animation->IsPlaying(PLAYER_STAND)) return;
    CrossFadeDefault(PLAYER_STAND);
}
