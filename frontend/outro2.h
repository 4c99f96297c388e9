#pragma once
// The last outro's figure wears the player's own outfit.
#include "platform/component.h"

class CharacterCustomizationVisuals;

class Outro2 : public Component {
public:
    CharacterCustomizationVisuals* _visuals = nullptr;

    void Start() override;
};
