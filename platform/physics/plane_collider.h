#pragma once
// A flat surface facing the object's local +y, `size` wide in local x and z (the engine's plane
// mesh is 10 x 10). It has a little depth below the surface so a fast ball cannot pass through.
#include "platform/physics/collider.h"

class PlaneCollider : public Collider {
public:
    Vector2 size{10, 10};
    float depth = 0.5f;

protected:
    btCollisionShape* CreateShape() const override;
    ShapeKey Key() const override;
    Vector3 ShapeOffset() const override;
};
