/*
 * Builds the bird's behaviour at creation and switches it off when the map starts loading. Awake
 * adds the follower and sets up the clips; the load event, subscribed to while this component is
 * enabled, then disables animation, follower and this component in turn.
 */
#include "players/cs_pet.h"

#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "players/cs_pet_ai.h"
#include "players/cs_setting.h"

void csPet::Awake() {
    csSetting* setting = csSetting::Find();
    _petAI = gameObject()->AddComponent<csPetAI>();
    // The bird never touches anything: its box only reports overlaps.
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;

    _animation = GetComponent<Animation>();
    // Without an Animation or settings only the clips are skipped; the follower added above still
    // flies the bird.
    if (!_animation || !setting) return;
    _animation->wrapMode = WrapMode::Default;
    csSetting::AddClip(_animation, setting->petStand01, csSetting::petStand01Animation, WrapMode::Loop, "csPet");
    csSetting::AddClip(_animation, setting->petAttack01, csSetting::petAttack01Animation, WrapMode::Once, "csPet");
    _animation->playAutomatically = false;
}

void csPet::OnEnable() { GameModel::OnStartLoadMap.Subscribe(this, &csPet::OnLoadMap); }
void csPet::OnDisable() { GameModel::OnStartLoadMap.Unsubscribe(this); }
void csPet::OnDestroy() { GameModel::OnStartLoadMap.Unsubscribe(this); }

// Everything is disabled rather than destroyed, so the bird stays in the scene.
void csPet::OnLoadMap() {
    if (_animation) _animation->SetEnabled(false);
    if (_petAI) _petAI->SetEnabled(false);
    SetEnabled(false);
}
