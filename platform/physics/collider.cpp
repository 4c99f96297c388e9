#include "platform/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_world.h"

Collider::Collider() = default;

Collider::~Collider() {
    // OnDisable has normally removed us; a collider ended without it must not stay in the world.
    if (_inWorld) PhysicsWorld::Get().ColliderDisabled(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().ColliderEnabled(this); }

void Collider::OnDisable() { PhysicsWorld::Get().ColliderDisabled(this); }

void Collider::RebuildShape() {
    if (!ShapeOutdated()) return;
    _shape.reset(CreateShape());
    _key = Key();
    _trigger = isTrigger;
}
