#pragma once
// A capsule along the local y axis: `height` is the whole length, hemispheres included.
#include "platform/physics/collider.h"

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

protected:
    btCollisionShape* CreateShape() const override;
    ShapeKey Key() const override;
};
