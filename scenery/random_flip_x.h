#pragma once
// Mirrors an object left to right in half the matches.
#include "platform/component.h"

class RandomFlipX : public Component {
public:
    void Start() override;
};
