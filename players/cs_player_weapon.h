#pragma once
// The figure's weapon component, kept from the action game for one duty: when it starts it
// replaces any racket-trail object left in the scene by a fresh one from "WeaponSingleSword",
// which then hangs itself on the figure's right hand.
#include "platform/component.h"

class csPlayerWeapon : public Component {
public:
    void Start() override;
};
