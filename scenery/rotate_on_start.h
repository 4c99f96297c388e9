#pragma once
// Turns an object to any heading in half the matches.
#include "platform/component.h"

class RotateOnStart : public Component {
public:
    void Start() override;
};
