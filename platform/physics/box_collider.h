#pragma once
// A box of `size` (local units) around `center`.
#include "platform/physics/collider.h"

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

protected:
    btCollisionShape* CreateShape() const override;
    ShapeKey Key() const override;
};
