#pragma once
// A flat shadow that follows a ball over the ground.
#include "platform/component.h"

class ShadowTennisBall : public Component {
public:
    Transform* TennisBall = nullptr;  // the ball it follows
};
