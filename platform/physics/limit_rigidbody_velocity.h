#pragma once
// Caps the speed of the Rigidbody on its object: every frame a faster body is slowed to maxSpeed
// along its own direction.
#include "platform/component.h"

class Rigidbody;

class LimitRigidbodyVelocity : public Component {
public:
    float maxSpeed = 10.0f;

    void Awake() override;
    void Update() override;

private:
    Rigidbody* _rigidbody = nullptr;
};
