#include "players/cs_weapon_single_sword.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "players/cs_setting.h"
#include "players/weapon_trail.h"

void csWeaponSingleSword::Start() {
    if (Transform* trail = transform()->Find("Trail")) swordTrail = trail->gameObject()->GetComponent<WeaponTrail>();
    if (swordTrail) swordTrail->StartTrail(0.5f, 0.4f);

    GameObject* player = GameObject::Find("Player");
    if (!player) {
        Log::Warning("csWeaponSingleSword: no object named \"Player\"; the racket trail stays where it is");
        return;
    }
    csSetting* setting = csSetting::Find();
    const std::string path = setting ? setting->weaponPivotName : std::string(csSetting::kDefaultWeaponPivot);
    Transform* pivot = player->transform()->Find(path);
    if (!pivot) {
        Log::Warning("csWeaponSingleSword: the figure has no bone \"" + path + "\"");
        return;
    }
    transform()->SetParent(pivot, false);
    transform()->SetLocalPosition(Vec3::zero);
    transform()->SetLocalRotation(Quat::identity);
    transform()->SetLocalScale({1.1f, 1.1f, 1.1f});
    gameObject()->name = "WeaponSingleSword";
}
