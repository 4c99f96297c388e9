#include "players/player_shots.h"

#include "players/hit_effects.h"
#include "players/stroke_aim.h"
#include "services/match_recorder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ball_trajectory.h"
#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "core/tennis_ball_serve_container.h"
#include "core/tennis_court_visuals.h"
#include "customization/character_customization_visuals.h"
#include "platform/animation/animation.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/character_controller.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "players/player_figure.h"
#include "players/player_movement.h"
#include "players/figure_settings.h"
#include "players/target_reticle.h"
#include "players/tennis_opponent_ai.h"
#include "players/tennis_training_machine.h"
#include "players/ribbon_trail.h"
#include "services/sounds_controller.h"
#include "ui/game_ui.h"

namespace {
constexpr float kReenableDistance = 2.3f;
constexpr float kReticleDistance = 6.0f;

const char* BoolText(bool b) { return b ? "True" : "False"; }

// "Game/TennisBallPoints/" + the shot's name + "Points", made once.
const std::string& TrajectoryPath(BallHitTypes type) {
    static const std::string paths[3] = {
        "Game/TennisBallPoints/" + std::string(ToString(BallHitTypes::Lob)) + "Points",
        "Game/TennisBallPoints/" + std::string(ToString(BallHitTypes::Slice)) + "Points",
        "Game/TennisBallPoints/" + std::string(ToString(BallHitTypes::Volley)) + "Points",
    };
    int i = static_cast<int>(type);
    return paths[i >= 0 && i < 3 ? i : 0];
}

bool Training() { return GameModel::TennisGameMode == TennisGameMode::Training; }
bool Serving() { return GameModel::TennisGameState == TennisGameState::PlayerServe; }

}  // namespace

void PlayerShots::Start() {
    playerTransform = transform();
    _animation = GetComponent<Animation>();
    myPlayerMovement = GetComponent<PlayerMovement>();
    _setting = FigureSettings::Find();
    // A new figure first plays its jump.
    if (_animation) _animation->Play(FigureSettings::playerJumpAnimation);
    Refresh();
    InvokeRepeating(&PlayerShots::UpdateReticleOn, 0.0f, 0.01f);
}

bool PlayerShots::CanAttackRange() const {
    return GameModel::GameUI ? GameModel::GameUI->CanAttackRange() : bRangeAttackEnabled;
}

float PlayerShots::DistanceToBall() const {
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED_V(ball, "TennisBall in the scene", 1e9f);
    return Vec3::Distance(playerTransform->position(), ball->transform()->position());
}

void PlayerShots::Update() {
    if (TargetReticle::Instance) TargetReticle::Instance->transform()->SetPosition(playerTransform->position());
    DriveSwing();
    ShowSwingCue();

    // A ball coming back lights the buttons once, even if the last swing's step darkened them.
    if (GameModel::TennisGameState == TennisGameState::BallFlyToPlayer && DistanceToBall() < kReenableDistance &&
        _allowEnableAttackWhenBallNear && !bRangeAttackEnabled) {
        RangeAttackEnabled();
        _allowEnableAttackWhenBallNear = false;
    }

    const bool allowed = GameModel::TennisGameState != TennisGameState::RoundOver;
    if (Input::GetKeyDown(KeyCode::Z)) {
        if (allowed && CanAttackRange()) LobAttack();
    } else if (Input::GetKeyDown(KeyCode::C)) {
        if (allowed && CanAttackRange()) VolleyAttack();
    } else if (Input::GetKeyDown(KeyCode::X)) {
        Log::Write(std::string(" GameModel.GameUI.CanAttackRange = ") + BoolText(CanAttackRange()));
        if (allowed && CanAttackRange()) SliceAttack();
    }
}

void PlayerShots::LobAttack() {
    if (GameModel::Player1Lost || !CanAttackRange()) return;
    StartShot({BallHitTypes::Lob, &FigureSettings::playerAttack01Animation, 0.7f});
}

void PlayerShots::VolleyAttack() {
    if (GameModel::Player1Lost || !CanAttackRange()) return;
    StartShot({BallHitTypes::Volley, &FigureSettings::playerAttack02Animation, 1.0f});
}

void PlayerShots::SliceAttack() {
    if (Log::WantsDebug()) Log::Write(std::string(", GameModel.Player1Lost = ") + BoolText(GameModel::Player1Lost));
    // Training lets the player go on slicing back the machine's balls after a lost one.
    if ((GameModel::Player1Lost && !Training()) || !CanAttackRange()) return;
    StartShot({BallHitTypes::Slice, &FigureSettings::playerAttack04Animation, 1.0f});
}

void PlayerShots::StartShot(const Shot& shot) {
    TennisBall* ball = TennisBall::Instance;
    const bool serve = Serving();
    if (serve && ball) {
        // The real ball hides until the swing meets it, while its stand-in shows the toss: one
        // ball is seen at a time, and it is struck where the toss has taken it.
        ball->TempMakeInvisible(kServeDelay);
        if (TennisBallServeContainer::Instance)
            TennisBallServeContainer::Instance->Play(ball->transform()->position(), playerTransform->eulerAngles());
        ball->SetTrailEnabled(false);
    }
    if (shot.type == BallHitTypes::Volley) Invoke(&PlayerShots::ReenableTrail, 0.4f);

    if (shot.type == BallHitTypes::Slice) {
        // The slice starts clean and square to the net, and darkens the buttons at once.
        if (_animation) _animation->Stop();
        playerTransform->SetEulerAngles({0, 0, 0});
        RangeAttackDisabled();
    }
    // Every serve is the overhead swing, whatever the button; a rally ball on the figure's left
    // is met with the backhand, so the racket is always on the ball's side when it meets it.
    _backhand = !serve && BallOnBackhandSide();
    const std::string& clip = serve      ? FigureSettings::playerAttack01Animation
                              : _backhand ? FigureSettings::playerAttack03Animation
                                          : *shot.clip;
    PlaySwingToMeet(clip, serve ? kServeDelay : DistanceToBall() * kDelayPerUnit);
    StartSwingTrail();

    GameModel::OnPlayerAttackInvoke();

    _ballHitType = shot.type;
    InvokeDelayedHit();
    Invoke(&PlayerShots::SliceAttackStart, _rangeAttackTime2);
    _hitSpeedMultiplier = shot.speedMultiplier;
}

SwingTiming PlayerShots::TimingOf(const std::string& clip) const {
    REQUIRE_WIRED_V(_setting, "FigureSettings in the scene", SwingTiming{});
    if (clip == FigureSettings::playerAttack01Animation) return {_setting->playerAttack01WindUp, _setting->playerAttack01Contact};
    if (clip == FigureSettings::playerAttack02Animation) return {_setting->playerAttack02WindUp, _setting->playerAttack02Contact};
    if (clip == FigureSettings::playerAttack03Animation) return {_setting->playerAttack03WindUp, _setting->playerAttack03Contact};
    if (clip == FigureSettings::playerAttack04Animation) return {_setting->playerAttack04WindUp, _setting->playerAttack04Contact};
    return {};
}

void PlayerShots::PlaySwingToMeet(const std::string& clip, float toContact) {
    REQUIRE_WIRED(_animation, "Animation on the figure");
    _swingTiming = TimingOf(clip);
    // The blend into the preparation is over by the wind-up, or as soon as the time left allows.
    constexpr float kMinFade = 0.08f, kMaxFade = 0.3f;
    _animation->CrossFade(clip, Mathf::Clamp(std::min(toContact, _swingTiming.windUp), kMinFade, kMaxFade));
    _swingClip = &clip;
    _swingCommandedAt = Time::timeSinceLevelLoad;
    _swingToContact = toContact;
    DriveSwing();
}

void PlayerShots::DriveSwing() {
    if (!_swingClip || !_animation) return;  // no swing under way
    AnimationState* state = _animation->GetState(*_swingClip);
    if (!state || !state->enabled) {
        _swingClip = nullptr;
        return;
    }
    const float since = Time::timeSinceLevelLoad - _swingCommandedAt;
    state->time = _swingTiming.ClipTime(since, _swingToContact);
    // Held by hand until the racket has met the ball; the clip then plays out by itself.
    const bool met = since >= _swingToContact;
    state->speed = met ? 1.0f : 0.0f;
    if (met) _swingClip = nullptr;
}

bool PlayerShots::BallOnBackhandSide() const {
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED_V(ball, "TennisBall in the scene", false);
    const Vector3 d = ball->transform()->position() - playerTransform->position();
    return glm::dot(d, playerTransform->right()) < -kBackhandSide;
}

void PlayerShots::StartSwingTrail() {
    RibbonTrail* trail = RibbonTrail::Instance;
    if (!trail) return;  // the racket trail is optional: a swing without one draws no band
    // Each swing draws its own band from where the racket is now; it fades once the swing is
    // done, so a running figure drags no ribbon behind it.
    trail->ClearTrail();
    trail->SetTime(kSwingTrailTime, kSwingTrailTime, 0.0f);
    CancelInvoke(&PlayerShots::FadeSwingTrail);
    Invoke(&PlayerShots::FadeSwingTrail, kSwingTrailFadeAt);
}

void PlayerShots::FadeSwingTrail() {
    if (RibbonTrail::Instance) RibbonTrail::Instance->FadeOut(kSwingTrailFade);
}

void PlayerShots::InvokeDelayedHit() {
    // The farther the ball, the later the swing meets it; a serve is always met at the top of
    // the toss.
    float delay = Serving() ? kServeDelay : DistanceToBall() * kDelayPerUnit;
    Invoke(&PlayerShots::DelayedHit, delay);
}

PlayerShots::SwingReach PlayerShots::JudgeReach(const Vector3& figure, const Vector3& ball) {
    const float d = Vec3::Distance(figure, ball);
    if (d >= kReach) return SwingReach::OutOfReach;
    if (d >= kLateSwingDistance && !(ball.z > figure.z - 0.3f)) return SwingReach::Late;
    return SwingReach::Strikes;
}

bool PlayerShots::IncomingBall() const {
    return TennisBall::Instance && !Serving() && !GameModel::PlayerWasLastToServe &&
           GameModel::TennisGameState != TennisGameState::RoundOver;
}

bool PlayerShots::BeginForecast() const {
    TennisBall* ball = TennisBall::Instance;
    const float dt = Time::deltaTime;
    // A command is refused now (lost point, dark buttons), or there is no ball to meet; and a
    // paused game has no next frame to judge in.
    if (!IncomingBall() || (GameModel::Player1Lost && !OnlySliceTaken()) || !CanAttackRange() || dt <= 0.0f) return false;
    const Vector3 v = myPlayerMovement && myPlayerMovement->character ? myPlayerMovement->character->velocity() : Vector3(0);
    _forecast.Begin(*ball, playerTransform->position(), Vector3(v.x, 0, v.z), Time::timeSinceLevelLoad, dt);
    return true;
}

bool PlayerShots::SwingWouldReach(int framesFromNow) const {
    return BeginForecast() && _forecast.Strikes(framesFromNow);
}

bool PlayerShots::OnlySliceTaken() { return GameModel::Player1Lost && Training(); }

PlayerShots::SwingWindow PlayerShots::FindSwingWindow() const {
    SwingWindow w;
    const float dt = Time::deltaTime;
    if (!BeginForecast()) return w;
    // Seen coming this far ahead; once open, followed to its end.
    const int frames = static_cast<int>(std::ceil(kSwingWindowLookAhead / dt));
    const int longest = frames + static_cast<int>(std::ceil(2.0f / dt));
    for (int k = 0; k <= (w.ahead ? longest : frames); ++k) {
        if (_forecast.Strikes(k)) {
            if (!w.ahead) w.opensIn = k;
            w.ahead = true;
            w.closesIn = k;
        } else if (w.ahead) {
            break;
        }
    }
    return w;
}

void PlayerShots::ShowSwingCue() {
    _swingWindow = FindSwingWindow();
    _swingMoment = _swingWindow.ahead && _swingWindow.opensIn == 0;
    if (GameModel::GameUI) GameModel::GameUI->SetSwingCue(_swingMoment, OnlySliceTaken());
    if (TargetReticle::Instance) {
        const float dt = Time::deltaTime;
        TargetReticle::Instance->SetPulse(_swingMoment);
        TargetReticle::Instance->SetWindow(_swingWindow.ahead, _swingWindow.opensIn * dt, _swingWindow.closesIn * dt);
    }
}

const char* PlayerShots::MissWord(const Vector3& figure, const Vector3& ball) {
    const Vector3 d = ball - figure;
    if (JudgeReach(figure, ball) == SwingReach::OutOfReach && std::fabs(d.x) > std::fabs(d.z)) return "WIDE";
    return d.z > 0.0f ? "EARLY" : "LATE";
}

void PlayerShots::ShowMiss(const char* word) {
    if (GameModel::GameUI) GameModel::GameUI->ShowSwingFeedback(word);
}

void PlayerShots::DelayedHit() {
    TennisBall* ball = TennisBall::Instance;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    REQUIRE_WIRED(court, "TennisCourtVisuals in the scene");
    const Vector3 ballAt = ball->transform()->position();
    const Vector3 me = playerTransform->position();
    const SwingReach reach = JudgeReach(me, ballAt);
    if (reach == SwingReach::OutOfReach) {
        if (IncomingBall()) ShowMiss(MissWord(me, ballAt));
        return;
    }
    // A decided point stays decided: a swing that reaches a dead ball (say, one just called out)
    // must not put it back in play, or the rally's end would score a second point.
    if (GameModel::TennisGameState == TennisGameState::RoundOver) return;
    const bool incoming = IncomingBall();

    ball->SetTrailEnabled(true);
    GameModel::PlayerWasLastToServe = true;
    _allowEnableAttackWhenBallNear = true;
    if (_currentTrajectory) GameObject::Destroy(_currentTrajectory);
    _currentTrajectory = nullptr;

    ball->transform()->SetParent(court->transform());

    PlayerFigure* player = GameModel::Player;
    // A backhand's return starts on the backhand side, where that swing meets the ball.
    Transform* sideHitPoint = player ? (_backhand && player->BallHitPointBackhand ? player->BallHitPointBackhand
                                                                                  : player->BallHitPoint)
                                     : nullptr;
    Transform* hitPoint = sideHitPoint ? sideHitPoint : playerTransform;
    const float groundY = court->ShadowPosY ? court->ShadowPosY->position().y : 0.0f;
    const Vector3 from = hitPoint->position();
    _currentTrajectory = GameFactory::Create(TrajectoryPath(_ballHitType), {from.x, groundY, from.z});

    const bool serve = Serving();
    // The serve is met overhead: the ball leaves from the top of its toss, at the racket.
    if (serve) {
        ball->transform()->SetPosition(playerTransform->position());
        StrokeAim::PlaceAtContact(player ? player->RacketHead : nullptr);
    }
    if (_currentTrajectory) {
        if (serve)
            AimServe(_currentTrajectory->transform());
        else
            AimRally(_currentTrajectory->transform());
    }

    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    GameModel::OnPlayerServeInvoke();

    // Too late: the ball is level with or behind the figure and out of easy reach. The swing
    // counts as made, but the ball keeps its old flight.
    // A serve is met where the ball was just put, at the figure: never late.
    if (reach == SwingReach::Late && !serve) {
        if (incoming) ShowMiss(MissWord(me, ballAt));
        return;
    }

    SpawnHitEffect();
    SuccessHitBall();
}

void PlayerShots::AimRally(Transform* trajectory) {
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    float x = Random::Range(court->CourtTopLeft->position().x, court->CourtBottomRight->position().x);
    const Vector3 aimCenter = court->PlayerServeCenter->position();
    // The side the other player stands on: the ball machine in training, else the opponent.
    Transform* other = Training() ? (TennisTrainingMachine::Instance ? TennisTrainingMachine::Instance->transform() : nullptr)
                                  : (TennisOpponentAI::Instance ? TennisOpponentAI::Instance->transform() : nullptr);
    const float otherX = other ? other->position().x : aimCenter.x;
    const float referenceX = Training() ? aimCenter.x : otherX;
    const float skill = GameModel::Skill();
    if (std::fabs(x - referenceX) < skill + 1.0f) {
        Log::Write("Too close to Opponent!");
        const float shift = skill * 4.0f + 0.5f;
        x += otherX < court->FieldCenter->position().x ? shift : -shift;
    }
    StrokeAim::FaceFlat(trajectory, {x, aimCenter.y, aimCenter.z});
}

void PlayerShots::AimServe(Transform* trajectory) {
    const int round = GameModel::TennisGameScoring ? GameModel::TennisGameScoring->RoundCount : 0;
    Transform* target = round % 2 == 0 ? _serveTargetA : _serveTargetB;
    if (target) StrokeAim::FaceFlat(trajectory, target->position());
}

void PlayerShots::SpawnHitEffect() {
    PlayerFigure* player = GameModel::Player;
    HitEffects::Spawn(playerTransform->position(), player && player->Visuals ? player->Visuals->BallHitPoint : nullptr);
}

void PlayerShots::SuccessHitBall() {
    if (GameModel::SoundsController) GameModel::SoundsController->PlayTennisBallHit();
    if (Log::WantsDebug()) Log::Write("SuccessHitBall Player " + FormatFloat(Time::timeSinceLevelLoad));
    MatchRecorder::Hit("player", ToString(_ballHitType));
    GameModel::OnBallStruck.Invoke(BallStriker::Player);
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    PlayerFigure* player = GameModel::Player;
    BallTrajectory* trajectory = _currentTrajectory ? _currentTrajectory->GetComponent<BallTrajectory>() : nullptr;
    ball->OnPlayerHitBall(player ? player->BallHitPoint : nullptr, trajectory, _hitSpeedMultiplier);
}

void PlayerShots::SliceAttackStart() {
    if (bRangeAttackEnabled) {
        // After the swing the figure turns back to face the net.
        if (myPlayerMovement) myPlayerMovement->bRotateDirection = false;
        RangeAttackDisabled();
        AnimationState* slice = _animation ? _animation->GetState(FigureSettings::playerAttack04Animation) : nullptr;
        if ((!slice || slice->time < 0.3f) && GameModel::SoundsController) GameModel::SoundsController->PlaySwingWhoosh();
    }
    RangeAttackDisabled();
    if (gameObject()->activeInHierarchy()) Invoke(&PlayerShots::RangeAttackEnabled, 0.3f);
}

void PlayerShots::RangeAttackEnabled() {
    bRangeAttackEnabled = true;
    if (GameModel::GameUI) GameModel::GameUI->SetAttackRangeButtonEnabled(true);
}

void PlayerShots::RangeAttackDisabled() {
    bRangeAttackEnabled = false;
    if (GameModel::GameUI) GameModel::GameUI->SetAttackRangeButtonEnabled(false);
}

void PlayerShots::Refresh() {
    Log::Write(" Refresh! ");
    RangeAttackDisabled();
    Invoke(&PlayerShots::RangeAttackEnabled, 0.2f);
}

void PlayerShots::ReenableTrail() {
    if (TennisBall::Instance) TennisBall::Instance->SetTrailEnabled(true);
}

void PlayerShots::UpdateReticleOn() {
    TargetReticle* reticle = TargetReticle::Instance;
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(reticle, "TargetReticle in the scene");
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    PlayerFigure* player = GameModel::Player;
    const Vector3 ballPos = ball->transform()->position();
    const Vector3 me = playerTransform->position();
    const Vector3 area = player && player->BallHitArea ? player->BallHitArea->position() : me;
    // Also shown while a span to press in is coming, wherever the ball then is.
    const bool show = _swingWindow.ahead || (Vec3::Distance(area, ballPos) < kReticleDistance && !Serving() &&
                                       !GameModel::PlayerWasLastToServe && ballPos.z > me.z + 2.0f &&
                                       std::fabs(ballPos.x - me.x) < 1.5f);
    if (reticle->gameObject()->activeSelf() != show) reticle->gameObject()->SetActive(show);
}
