#pragma once
// Gives a turning object a random speed about its vertical axis.
#include "platform/component.h"
#include "scenery/rotate.h"

class SetRandomRotationSpeed : public Component {
public:
    Rotate* _rotate = nullptr;
    float _min = 0.0f;
    float _max = 1.0f;

    void Start() override;
};
