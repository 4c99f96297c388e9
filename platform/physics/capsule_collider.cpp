/*
 * Builds Bullet's capsule and the key that tells when to rebuild it.
 */
#include "platform/physics/capsule_collider.h"

#include <btBulletDynamicsCommon.h>

btCollisionShape* CapsuleCollider::CreateShape() const {
    float r = std::max(std::fabs(radius), 1e-3f);
    // Bullet's height excludes the hemispheres: 2 with radius 0.5 passes 1.
    return new btCapsuleShape(r, std::max(0.0f, std::fabs(height) - 2.0f * r));
}

Collider::ShapeKey CapsuleCollider::Key() const { return {radius, height, center.x, center.y, center.z, 0, 0, 0}; }
