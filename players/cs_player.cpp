/*
 * Makes the figure known to the match and assembles it. Awake publishes the figure in GameModel,
 * where the autoplay bot, the bird and the attack code look it up, and then PlayerSetting adds the
 * attack, movement and weapon components and the clips. Leaving for the map takes this apart
 * again, and OnDestroy withdraws the registration.
 */
#include "players/cs_player.h"

#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "players/cs_player_attack.h"
#include "players/cs_player_movement.h"
#include "players/cs_player_weapon.h"
#include "players/cs_setting.h"

namespace {
AnimationState* AddClip(Animation* animation, const csSetting::Clip& clip, const std::string& name, WrapMode wrap) {
    return csSetting::AddClip(animation, clip, name, wrap, "csPlayer");
}
}  // namespace

void csPlayer::Awake() {
    GameModel::PlayerTransform = transform();
    GameModel::Player = this;
    PlayerSetting();
}

void csPlayer::OnEnable() { GameModel::OnStartLoadMap.Subscribe(this, &csPlayer::OnLoadMap); }
void csPlayer::OnDisable() { GameModel::OnStartLoadMap.Unsubscribe(this); }

void csPlayer::OnDestroy() {
    GameModel::OnStartLoadMap.Unsubscribe(this);
    // Only the figure still registered clears the pointers; if another has registered since, its
    // entry must survive this one's destruction.
    if (GameModel::Player == this) {
        GameModel::Player = nullptr;
        GameModel::PlayerTransform = nullptr;
    }
}

void csPlayer::PlayerSetting() {
    csSetting* setting = csSetting::Find();
    // Missing settings cost only the clips: the components below are added either way.
    if (!setting) Log::Warning("csPlayer: no csSetting object in the scene; the figure plays no clips");

    // The action game's health and minimap components that stood between these take no part in
    // a match and are not made.
    PlayerAttack = gameObject()->AddComponent<csPlayerAttack>();
    Movement = gameObject()->AddComponent<csPlayerMovement>();
    gameObject()->AddComponent<csPlayerWeapon>();

    // The box is for triggers only: the character controller is what collides.
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;

    _animation = GetComponent<Animation>();
    if (!_animation) {
        Log::Warning("csPlayer: the figure has no Animation; it plays no clips");
        return;
    }
    _animation->wrapMode = WrapMode::Default;
    if (setting) {
        AddClip(_animation, setting->playerIdle01, csSetting::playerIdle01Animation, WrapMode::Loop);
        AddClip(_animation, setting->playerRun01, csSetting::playerRun01Animation, WrapMode::Loop);
        AddClip(_animation, setting->playerJump, csSetting::playerJumpAnimation, WrapMode::Once);
        AddClip(_animation, setting->playerAttack01, csSetting::playerAttack01Animation, WrapMode::Once);
        AddClip(_animation, setting->playerAttack02, csSetting::playerAttack02Animation, WrapMode::Once);
        // The third attack swings the upper body over whatever the legs do.
        if (AnimationState* s =
                AddClip(_animation, setting->playerAttack03, csSetting::playerAttack03Animation, WrapMode::Once)) {
            // The higher layer lets the swing override the clips on layer 0, and the mixing
            // transform limits it to this spine bone and those below it, so a run loop keeps the
            // legs. csPlayerAttack uses this clip as the backhand.
            s->layer = 1;
            s->AddMixingTransform("b_Bip/b_Hips/b_Spine/b_Spine1");
        }
        AddClip(_animation, setting->playerAttack04, csSetting::playerAttack04Animation, WrapMode::Once);
    }
    // Clips start on request only; csPlayerAttack::Start plays the jump first.
    _animation->playAutomatically = false;
}

// Removes the Animation and this component but leaves the game object, with its attack and
// movement merely disabled.
void csPlayer::OnLoadMap() {
    if (_animation) {
        _animation->SetEnabled(false);
        GameObject::Destroy(_animation);
        _animation = nullptr;
    }
    // Members are still read below, so this relies on Destroy not deleting the component at once.
    // When it does go, OnDestroy clears GameModel::Player, which the bird's follower checks before
    // each step.
    GameObject::Destroy(this);
    if (Movement) Movement->SetEnabled(false);
    if (PlayerAttack) PlayerAttack->SetEnabled(false);
}
