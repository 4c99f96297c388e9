/*
 * Turns a flat surface into a thin box and shifts it down by half its depth.
 */
#include "platform/physics/plane_collider.h"

#include <btBulletDynamicsCommon.h>

btCollisionShape* PlaneCollider::CreateShape() const {
    // Half the depth, at least 0.005. ShapeOffset must use the same formula, or the top face
    // leaves center.y.
    float d = std::max(std::fabs(depth), 0.01f) * 0.5f;
    auto* box = new btBoxShape(btVector3(std::max(std::fabs(size.x) * 0.5f, 1e-3f), d,
                                         std::max(std::fabs(size.y) * 0.5f, 1e-3f)));
    box->setMargin(std::min(0.04f, d * 0.5f));
    return box;
}

Collider::ShapeKey PlaneCollider::Key() const { return {size.x, size.y, depth, center.x, center.y, center.z, 0, 0}; }

// The surface lies at center.y; the box hangs below it.
Vector3 PlaneCollider::ShapeOffset() const { return center - Vector3(0, std::max(std::fabs(depth), 0.01f) * 0.5f, 0); }
