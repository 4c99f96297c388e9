#pragma once
// Moves an object a little along its own x and z as it starts.
#include "platform/component.h"

class TranslateRandom : public Component {
public:
    float _offsetMax = 1.0f;

    void Start() override;
};
