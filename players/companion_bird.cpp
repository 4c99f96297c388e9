/*
 * Fits the bird out when it wakes with a BirdFlight that does the flying, a trigger-only box and
 * two clips. While enabled it listens for the map load, which switches off the animation, the
 * flight and finally this component.
 */
#include "players/companion_bird.h"

#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/wiring.h"
#include "players/bird_flight.h"
#include "players/figure_settings.h"

void CompanionBird::Awake() {
    FigureSettings* setting = FigureSettings::Find();
    _flight = gameObject()->AddComponent<BirdFlight>();
    // The bird never touches anything: its box only reports overlaps.
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;

    _animation = GetComponent<Animation>();
    REQUIRE_WIRED(_animation, "Animation on the bird");
    REQUIRE_WIRED(setting, "FigureSettings in the scene");
    _animation->wrapMode = WrapMode::Default;
    // The static names are read here, so the settings object must have published them by now; an
    // empty name gets a log line instead of a clip.
    FigureSettings::AddClip(_animation, setting->petStand01, FigureSettings::petStand01Animation, WrapMode::Loop, "CompanionBird");
    FigureSettings::AddClip(_animation, setting->petAttack01, FigureSettings::petAttack01Animation, WrapMode::Once, "CompanionBird");
    _animation->playAutomatically = false;
}

void CompanionBird::OnEnable() { GameModel::OnStartLoadMap.Subscribe(this, &CompanionBird::OnLoadMap); }
void CompanionBird::OnDisable() { GameModel::OnStartLoadMap.Unsubscribe(this); }
void CompanionBird::OnDestroy() { GameModel::OnStartLoadMap.Unsubscribe(this); }

void CompanionBird::OnLoadMap() {
    if (_animation) _animation->SetEnabled(false);
    // With the flight disabled its follow steps stop, so the bird stays at its last position.
    if (_flight) _flight->SetEnabled(false);
    SetEnabled(false);
}
