/*
 * Swaps earlier tagged racket trails for a fresh one at the holder's position.
 */
#include "players/racket_ribbon_holder.h"

#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/wiring.h"

// Old ones go immediately: with deferred destruction the loop could find the same object forever.
void RacketRibbonHolder::Start() {
    while (GameObject* old = GameObject::FindWithTag("PlayerWeapon")) GameObject::DestroyImmediate(old);
    GameObject* weapon = GameFactory::Create("WeaponSingleSword", transform()->position());
    REQUIRE_WIRED(weapon, "racket trail from \"WeaponSingleSword\"");
    weapon->name = "PlayerWeapon";
    weapon->tag = "PlayerWeapon";
}
