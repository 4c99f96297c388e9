#pragma once
// Turns an object round in half the matches.
#include "platform/component.h"

class RandomRotate180 : public Component {
public:
    void Start() override;
};
