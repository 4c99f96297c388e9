#include "players/cs_weapon_single_sword.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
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

void csWeaponSingleSword::LateUpdate() {
    if (!Application::drawsFrames) return;  // the ribbon is only ever seen; nothing reads it
    t = Mathf::Clamp(Time::deltaTime, 0.0f, kMaxFrameTime);
    if (!swordTrail || t <= 0) return;
    const float now = Time::time;
    // Every sub-step of a frame sees the same position, so only the first of them can take a
    // sample (the rest find it within minDistance) and clearing twice clears nothing more: the
    // first sub-step does the work and the others only move the sampling clock on.
    bool first = true;
    while (tempT < t) {
        tempT += animationIncrement;
        if (!first) continue;
        first = false;
        if (swordTrail->time > 0)
            swordTrail->Itterate(now - t + tempT);
        else
            swordTrail->ClearTrail();
    }
    tempT -= t;
    if (swordTrail->time > 0) swordTrail->UpdateTrail(now, t);
}
