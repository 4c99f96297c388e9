#pragma once
// Drifts an object at a steady velocity.
#include "platform/component.h"
#include "platform/mathf.h"

class MoveTransform : public Component {
public:
    Vector3 _direction{0, 0, 0};  // metres per second

    void Update() override;
    void SetSpeed(const Vector3& direction) { _direction = direction; }
};
