#pragma once
// Leaves an object out of the scene in most matches.
#include "platform/component.h"

class TurnOffRandom : public Component {
public:
    float _value = 0.7f;  // chance of leaving it out

    void Start() override;
};
