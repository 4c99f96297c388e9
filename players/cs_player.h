#pragma once
// The player's figure: registers itself with the match when it is created.
#include "platform/component.h"

class CharacterCustomizationVisuals;

class csPlayer : public Component {
public:
    CharacterCustomizationVisuals* Visuals = nullptr;

    void Awake() override;
    void OnDestroy() override;
};
