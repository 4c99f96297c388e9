#pragma once
// The holder of the racket's ribbon on the player's figure: when it starts it
// replaces any racket-trail object left in the scene by a fresh one from "WeaponSingleSword",
// which then hangs itself on the figure's right hand.
#include "platform/component.h"

class RacketRibbonHolder : public Component {
public:
    void Start() override;
};
