#pragma once
// Turns an object by up to twenty degrees either way in half the matches.
#include "platform/component.h"

class RotateABitOnStart : public Component {
public:
    void Start() override;
};
