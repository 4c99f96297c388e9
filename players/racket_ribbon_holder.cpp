#include "players/racket_ribbon_holder.h"

#include "platform/game_factory.h"
#include "platform/game_object.h"

void RacketRibbonHolder::Start() {
    while (GameObject* old = GameObject::FindWithTag("PlayerWeapon")) GameObject::DestroyImmediate(old);
    GameObject* weapon = GameFactory::Create("WeaponSingleSword", transform()->position());
    if (!weapon) return;
    weapon->name = "PlayerWeapon";
    weapon->tag = "PlayerWeapon";
}
