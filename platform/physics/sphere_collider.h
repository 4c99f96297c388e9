#pragma once
// A sphere of `radius` (local units) around `center`; it scales with the transform's x scale.
#include "platform/physics/collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    btCollisionShape* CreateShape() const override;
    ShapeKey Key() const override;
};
