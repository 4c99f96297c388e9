#pragma once
// Dresses a figure in its outfit, and holds the figure's hand and hit points.
#include "platform/component.h"

class CharacterCustomizationVisuals : public Component {
public:
    Transform* BallHandTransform = nullptr;  // holds the ball during this figure's serve
    Transform* BallHitPoint = nullptr;       // where one kind of hit effect is placed
    int refreshCount = 0;

    // Puts on the saved (player) or drawn (opponent) outfit.
    void Refresh() { ++refreshCount; }
};
