/*
 * Builds a Bullet sphere from the radius's magnitude, floored at 0.001, and its shape key.
 */
#include "platform/physics/sphere_collider.h"

#include <btBulletDynamicsCommon.h>

btCollisionShape* SphereCollider::CreateShape() const { return new btSphereShape(std::max(std::fabs(radius), 1e-3f)); }

Collider::ShapeKey SphereCollider::Key() const { return {radius, center.x, center.y, center.z, 0, 0, 0, 0}; }
