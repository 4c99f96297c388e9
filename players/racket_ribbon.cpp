#include "players/racket_ribbon.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "players/figure_settings.h"
#include "players/ribbon_trail.h"

void RacketRibbon::Start() {
    if (Transform* trail = transform()->Find("Trail")) ribbonTrail = trail->gameObject()->GetComponent<RibbonTrail>();
    if (ribbonTrail) ribbonTrail->StartTrail(0.5f, 0.4f);

    GameObject* player = GameObject::Find("Player");
    if (!player) {
        Log::Warning("RacketRibbon: no object named \"Player\"; the racket trail stays where it is");
        return;
    }
    FigureSettings* setting = FigureSettings::Find();
    const std::string path = setting ? setting->racketPivotName : std::string(FigureSettings::kDefaultRacketPivot);
    Transform* pivot = player->transform()->Find(path);
    if (!pivot) {
        Log::Warning("RacketRibbon: the figure has no bone \"" + path + "\"");
        return;
    }
    transform()->SetParent(pivot, false);
    transform()->SetLocalPosition(Vec3::zero);
    transform()->SetLocalRotation(Quat::identity);
    transform()->SetLocalScale({1.1f, 1.1f, 1.1f});
    gameObject()->name = "WeaponSingleSword";
}

void RacketRibbon::LateUpdate() {
    if (!Application::drawsFrames) return;  // the ribbon is only ever seen; nothing reads it
    t = Mathf::Clamp(Time::deltaTime, 0.0f, kMaxFrameTime);
    if (!ribbonTrail || t <= 0) return;
    const float now = Time::time;
    // Every sub-step of a frame sees the same position, so only the first of them can take a
    // sample (the rest find it within minDistance) and clearing twice clears nothing more: the
    // first sub-step does the work and the others only move the sampling clock on.
    bool first = true;
    while (tempT < t) {
        tempT += animationIncrement;
        if (!first) continue;
        first = false;
        if (ribbonTrail->time > 0)
            ribbonTrail->TakeSample(now - t + tempT);
        else
            ribbonTrail->ClearTrail();
    }
    tempT -= t;
    if (ribbonTrail->time > 0) ribbonTrail->UpdateTrail(now, t);
}
