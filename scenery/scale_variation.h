#pragma once
// Grows or shrinks an object evenly by a random amount as it starts.
#include "platform/component.h"

class ScaleVariation : public Component {
public:
    float _variation = 0.5f;

    void Start() override;
};
