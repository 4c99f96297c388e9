#pragma once
// Turns an object by a whole number of quarter turns a moment after it starts (a full
// turn included, which looks like none).
#include "platform/component.h"

class RandomRotate90Increments : public Component {
public:
    void Start() override;

private:
    void Turn();
};
