/*
 * Makes the figure the match's current player, then attaches its shots, movement and racket ribbon
 * and registers its clips. The match's pointers are set first and cleared on destruction. Leaving
 * for the map removes the animation and this component and disables shots and movement, while the
 * game object itself is not destroyed.
 */
#include "players/player_figure.h"

#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "players/player_shots.h"
#include "players/player_movement.h"
#include "players/racket_ribbon_holder.h"
#include "players/figure_settings.h"

namespace {
AnimationState* AddClip(Animation* animation, const FigureSettings::Clip& clip, const std::string& name, WrapMode wrap) {
    return FigureSettings::AddClip(animation, clip, name, wrap, "PlayerFigure");
}
}  // namespace

void PlayerFigure::Awake() {
    // Registration precedes PlayerSetting because the movement added there reads
    // GameModel::PlayerTransform in its fixed step.
    GameModel::PlayerTransform = transform();
    GameModel::Player = this;
    PlayerSetting();
}

void PlayerFigure::OnEnable() { GameModel::OnStartLoadMap.Subscribe(this, &PlayerFigure::OnLoadMap); }
void PlayerFigure::OnDisable() { GameModel::OnStartLoadMap.Unsubscribe(this); }

void PlayerFigure::OnDestroy() {
    GameModel::OnStartLoadMap.Unsubscribe(this);
    // If another figure has registered since, the pointers belong to that one and stay untouched.
    if (GameModel::Player == this) {
        GameModel::Player = nullptr;
        GameModel::PlayerTransform = nullptr;
    }
}

void PlayerFigure::PlayerSetting() {
    FigureSettings* setting = FigureSettings::Find();
    if (!setting) Log::Warning("PlayerFigure: no FigureSettings object in the scene; the figure plays no clips");

    // The action game's health and minimap components that stood between these take no part in
    // a match and are not made.
    PlayerAttack = gameObject()->AddComponent<PlayerShots>();
    // Its Start looks up PlayerShots on this same object, which is already attached by then.
    Movement = gameObject()->AddComponent<PlayerMovement>();
    gameObject()->AddComponent<RacketRibbonHolder>();

    // The box is for triggers only: the character controller is what collides.
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;

    _animation = GetComponent<Animation>();
    if (!_animation) {
        Log::Warning("PlayerFigure: the figure has no Animation; it plays no clips");
        return;
    }
    _animation->wrapMode = WrapMode::Default;
    if (setting) {
        // Idle and run loop, but swings play once: PlayerMovement queues run and idle until the
        // others complete, and a looping swing would never let them start.
        AddClip(_animation, setting->playerIdle01, FigureSettings::playerIdle01Animation, WrapMode::Loop);
        AddClip(_animation, setting->playerRun01, FigureSettings::playerRun01Animation, WrapMode::Loop);
        AddClip(_animation, setting->playerJump, FigureSettings::playerJumpAnimation, WrapMode::Once);
        AddClip(_animation, setting->playerAttack01, FigureSettings::playerAttack01Animation, WrapMode::Once);
        AddClip(_animation, setting->playerAttack02, FigureSettings::playerAttack02Animation, WrapMode::Once);
        // The third attack swings the upper body over whatever the legs do.
        if (AnimationState* s =
                AddClip(_animation, setting->playerAttack03, FigureSettings::playerAttack03Animation, WrapMode::Once)) {
            s->layer = 1;
            s->AddMixingTransform("b_Bip/b_Hips/b_Spine/b_Spine1");
        }
        AddClip(_animation, setting->playerAttack04, FigureSettings::playerAttack04Animation, WrapMode::Once);
    }
    _animation->playAutomatically = false;
}

void PlayerFigure::OnLoadMap() {
    if (_animation) {
        _animation->SetEnabled(false);
        GameObject::Destroy(_animation);
        // Cleared so that a second call skips this block.
        _animation = nullptr;
    }
    GameObject::Destroy(this);
    // PlayerMovement holds its own pointer to the animation destroyed above, so its fixed step
    // must not go on choosing clips.
    if (Movement) Movement->SetEnabled(false);
    if (PlayerAttack) PlayerAttack->SetEnabled(false);
}
