#include "platform/physics/box_collider.h"

#include <btBulletDynamicsCommon.h>

btCollisionShape* BoxCollider::CreateShape() const {
    Vector3 h = glm::max(glm::abs(size) * 0.5f, Vector3(1e-3f));
    auto* box = new btBoxShape(btVector3(h.x, h.y, h.z));
    // Bullet keeps the margin inside the box; a thin default margin keeps small boxes exact.
    box->setMargin(std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.5f));
    return box;
}

Collider::ShapeKey BoxCollider::Key() const { return {size.x, size.y, size.z, center.x, center.y, center.z, 0, 0}; }
