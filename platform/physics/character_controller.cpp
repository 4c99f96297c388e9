#include "platform/physics/character_controller.h"

#include <btBulletDynamicsCommon.h>

#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace {
btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
constexpr int kMaxSlides = 4;

// The closest thing the capsule would run into, skipping itself and whatever it may pass.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self;
    Vector3 direction;
    Vector3 normal{0};
    bool hit = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == self || !obj->hasContactResponse()) return false;
        if (!obj->isStaticOrKinematicObject()) return false;
        const auto* owner = static_cast<const Component*>(obj->getUserPointer());
        const auto* me = static_cast<const Component*>(self->getUserPointer());
        if (!owner || !me || owner->gameObject() == me->gameObject()) return false;
        return Physics::LayersCollide(owner->gameObject()->layer, me->gameObject()->layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we already slide along or move away from do not stop us.
        if (glm::dot(Gl(n), direction) > -1e-4f) return 1.0f;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = Gl(n);
        hit = true;
        return r.m_hitFraction;
    }
};
}  // namespace

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

btCollisionShape* CharacterController::CreateShape() const {
    float r = std::max(std::fabs(radius), 1e-3f);
    return new btCapsuleShape(r, std::max(0.0f, std::fabs(height) - 2.0f * r));
}

Collider::ShapeKey CharacterController::Key() const {
    return {radius, height, center.x, center.y, center.z, 1, 0, 0};
}

int CharacterController::Move(const Vector3& delta) {
    _flags = CollisionNone;
    _grounded = false;
    Transform* t = transform();
    const Vector3 start = t->position();
    if (!isActiveAndEnabled() || !staticObject()) {
        t->SetPosition(start + delta);
        _velocity = Time::deltaTime > 0 ? delta / Time::deltaTime : Vector3(0);
        return _flags;
    }
    const Vector3 scale = glm::abs(t->lossyScale());
    const float r = std::max(1e-3f, std::fabs(radius) * std::max(scale.x, scale.z));
    const float half = std::max(0.0f, std::fabs(height) * scale.y * 0.5f - r);
    if (!_sweepShape || r != _sweepRadius || half != _sweepHalf) {
        _sweepShape = std::make_unique<btCapsuleShape>(r, half * 2.0f);
        _sweepRadius = r;
        _sweepHalf = half;
    }
    const float groundCos = std::cos(slopeLimit * Mathf::Deg2Rad);
    btCollisionWorld* world = PhysicsWorld::Get().world();
    const Quaternion rot = t->rotation();
    const btQuaternion btRot(rot.x, rot.y, rot.z, rot.w);
    Vector3 pos = start + rot * (center * t->lossyScale());
    Vector3 remaining = delta;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float len = glm::length(remaining);
        if (len < 1e-6f) break;
        SweepCallback cb;
        cb.self = staticObject();
        cb.direction = remaining / len;
        world->convexSweepTest(_sweepShape.get(), btTransform(btRot, Bt(pos)), btTransform(btRot, Bt(pos + remaining)),
                               cb);
        if (!cb.hit) {
            pos += remaining;
            break;
        }
        const float travel = std::max(0.0f, len * cb.m_closestHitFraction - skinWidth);
        pos += cb.direction * travel;
        Vector3 n = Vec3::Normalized(cb.normal);
        if (n.y >= groundCos) {
            _flags |= CollisionBelow;
            _grounded = true;
        } else if (n.y <= -0.7f) {
            _flags |= CollisionAbove;
        } else {
            _flags |= CollisionSides;
        }
        // Slide: keep the part of the rest of the motion that runs along the surface.
        remaining = cb.direction * (len - travel);
        remaining -= n * glm::dot(remaining, n);
    }
    const Vector3 end = pos - rot * (center * t->lossyScale());
    t->SetPosition(end);
    // Others see the figure where it now stands, not only after the next physics step.
    PhysicsWorld::Get().SyncStatic(this, false);
    _velocity = Time::deltaTime > 0 ? (end - start) / Time::deltaTime : Vector3(0);
    return _flags;
}
