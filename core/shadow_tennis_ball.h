#pragma once
// A flat shadow that follows a ball over the ground and shrinks as the ball rises.
#include "platform/component.h"

class Renderer;

class ShadowTennisBall : public Component {
public:
    Transform* TennisBall = nullptr;  // the ball it follows
    Renderer* _renderer = nullptr;

    // After the ball has moved this frame (its flight in Update, physics before that).
    void LateUpdate() override;
};
