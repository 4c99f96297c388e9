#pragma once
// The racket-trail object's driver: when it starts it hangs the object on the player's right
// hand (the bone the scene's settings name) and starts the trail of its child "Trail".
#include "platform/component.h"

class WeaponTrail;

class csWeaponSingleSword : public Component {
public:
    WeaponTrail* swordTrail = nullptr;

    void Start() override;
};
