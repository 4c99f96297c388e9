#include "players/player_movement.h"

#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "players/player_shots.h"
#include "players/figure_settings.h"

namespace {
constexpr float kFallSpeed = 10.0f;          // units per second, always pressing on the ground
constexpr float kTurnFraction = 11.0f;       // of the remaining turn per second
constexpr float kUnwindDegrees = 1000.0f;    // per second, back to facing the net
constexpr float kQueuedFade = 0.3f;
// Slower than this counts as standing: a controller pressed onto the ground creeps by a few
// tenths of a millimetre a second as it settles, which must not read as running.
constexpr float kStillSpeed = 0.01f;
}  // namespace

void PlayerMovement::Awake() {
    Instance = this;
    playerTransform = transform();
    character = GetComponent<CharacterController>();
    _playerAnimation = GetComponent<Animation>();
}

void PlayerMovement::Start() {
    Instance = this;
    myPlayerAttack = GetComponent<PlayerShots>();
    playerTransform = transform();
    character = GetComponent<CharacterController>();
    _playerAnimation = GetComponent<Animation>();
}

void PlayerMovement::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float PlayerMovement::HorizontalSpeed() const {
    Vector3 v = character ? character->velocity() : _lastVelocity;
    return glm::length(Vector2(v.x, v.z));
}

bool PlayerMovement::AnyAttackPlaying() const {
    const Animation* a = _playerAnimation;
    return a->IsPlaying(FigureSettings::playerAttack01Animation) || a->IsPlaying(FigureSettings::playerAttack02Animation) ||
           a->IsPlaying(FigureSettings::playerAttack03Animation) || a->IsPlaying(FigureSettings::playerAttack04Animation);
}

void PlayerMovement::ChooseAnimation() {
    REQUIRE_WIRED(_playerAnimation, "_playerAnimation on the figure");
    Animation* a = _playerAnimation;
    if (HorizontalSpeed() > kStillSpeed) {
        // A swing is never cut short by running: the run waits for it.
        if (AnyAttackPlaying())
            a->CrossFadeQueued(FigureSettings::playerRun01Animation, kQueuedFade, QueueMode::CompleteOthers);
        else
            a->CrossFade(FigureSettings::playerRun01Animation);
    } else {
        if (a->IsPlaying(FigureSettings::playerJumpAnimation) || AnyAttackPlaying())
            a->CrossFadeQueued(FigureSettings::playerIdle01Animation, kQueuedFade, QueueMode::CompleteOthers);
        else
            a->CrossFade(FigureSettings::playerIdle01Animation);
    }
}

bool PlayerMovement::Steer(float h, float v, float dt) {
    if (h == 0.0f && v == 0.0f) return false;
    bRotateDirection = false;
    tempVector = Vec3::Normalized(Vector3(h, 0, v));
    if (glm::dot(tempVector, tempVector) > 1e-4f) {
        rotateToDirection = Quat::LookRotation(tempVector, Vec3::up);
        bRotateDirection = true;
    }
    movement = tempVector * playerSpeed * dt;
    return true;
}

void PlayerMovement::FixedUpdate() {
    REQUIRE_WIRED(GameModel::PlayerTransform, "GameModel::PlayerTransform from the figure");
    ChooseAnimation();

    const float dt = Time::fixedDeltaTime;
    bool steered = Steer(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"), dt);
    // The touch joystick comes second, so when both are held its direction wins.
    steered = Steer(Input::GetVirtualAxis("Horizontal"), Input::GetVirtualAxis("Vertical"), dt) || steered;
    if (!steered) movement.x = movement.z = 0.0f;

    movement.y = -kFallSpeed * dt;
    if (character) {
        character->Move(movement);
    } else {
        playerTransform->Translate(movement);
        _lastVelocity = movement / dt;
    }
}

void PlayerMovement::Update() {
    if (bRotateDirection) {
        playerTransform->SetRotation(Quat::Slerp(playerTransform->rotation(), rotateToDirection, kTurnFraction * Time::deltaTime));
        return;
    }
    // The angles are moved as three plain numbers, so a heading of 350 unwinds the long way
    // through 180, as the figure has always done.
    Vector3 e = playerTransform->eulerAngles();
    // A pure heading can read back a hair under 360 on the other axes; that is 0, not a turn.
    for (int i = 0; i < 3; ++i)
        if (e[i] > 359.999f) e[i] = 0.0f;
    const float step = kUnwindDegrees * Time::deltaTime;
    Vector3 to(Mathf::MoveTowards(e.x, 0, step), Mathf::MoveTowards(e.y, 0, step), Mathf::MoveTowards(e.z, 0, step));
    if (to != e) playerTransform->SetEulerAngles(to);
}

void PlayerMovement::Reset() {
    if (_playerAnimation) _playerAnimation->Stop();
    rotateToDirection = Quat::identity;
    movement = Vec3::zero;
}

void PlayerMovement::StartStandStill() {
    if (_playerAnimation) _playerAnimation->CrossFade(FigureSettings::playerIdle01Animation);
}
