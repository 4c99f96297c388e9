#pragma once
// Turns an object every frame by fixed Euler angles (per frame, not per second).
#include "platform/component.h"
#include "platform/mathf.h"
#include "platform/transform.h"

class Rotate : public Component {
public:
    Vector3 Vector{0, 0, 0};

    void Update() override { transform()->Rotate(Vector); }
};
