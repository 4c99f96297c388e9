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

bool Same(const btVector3& a, const btVector3& b) { return a.x() == b.x() && a.y() == b.y() && a.z() == b.z(); }
bool Same(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r)
        if (!Same(a.getBasis()[r], b.getBasis()[r])) return false;
    return Same(a.getOrigin(), b.getOrigin());
}
}  // namespace

// What one swept capsule met in one collision object: Bullet's answer to the query is a function
// of the capsule, its start and end, the object's shape and pose and the closest hit so far, so
// the same question gets the same answer. A figure standing still asks the same each physics
// step (about two sweeps in five of a match), and the answer is replayed instead of asked.
struct CharacterController::SweepMemo {
    static constexpr int kEntries = 8, kMaxHits = 2;
    struct Entry {
        btTransform from, to, objectPose;
        btVector3 scaling;
        const btCollisionShape* shape = nullptr;
        int proxyId = -1;
        float radius = 0, half = 0;
        btScalar startFraction = 0;
        int hits = 0;  // results the query gave, in order; -1 while being recorded
        btVector3 normal[kMaxHits];
        btScalar fraction[kMaxHits];
    };
    Entry entries[kEntries];
    int next = 0;
};

namespace {
// The closest thing the capsule would run into, skipping itself and whatever it may pass.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    using Memo = CharacterController::SweepMemo;
    const btCollisionObject* self;
    Vector3 direction;
    Vector3 normal{0};
    bool hit = false;
    Memo* memo = nullptr;
    btTransform from, to;
    float radius = 0, half = 0;
    Memo::Entry* recording = nullptr;

    bool Wanted(const btCollisionObject* obj) const {
        if (obj == self || !obj->hasContactResponse()) return false;
        if (!obj->isStaticOrKinematicObject()) return false;
        const auto* owner = static_cast<const Component*>(obj->getUserPointer());
        const auto* me = static_cast<const Component*>(self->getUserPointer());
        if (!owner || !me || owner->gameObject() == me->gameObject()) return false;
        return Physics::LayersCollide(owner->gameObject()->layer, me->gameObject()->layer);
    }
    // Bullet asks this before querying an object: an answer known already is replayed here, and
    // Bullet is told to skip the object; otherwise the query's results are recorded.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Wanted(obj)) return false;
        auto* me = const_cast<SweepCallback*>(this);
        me->EndRecording();
        for (Memo::Entry& e : memo->entries)
            if (e.hits >= 0 && Matches(e, obj)) {
                for (int i = 0; i < e.hits; ++i) me->Take(e.normal[i], e.fraction[i]);
                return false;
            }
        Memo::Entry& e = memo->entries[memo->next];
        memo->next = (memo->next + 1) % Memo::kEntries;
        e.from = from;
        e.to = to;
        e.objectPose = obj->getWorldTransform();
        e.scaling = obj->getCollisionShape()->getLocalScaling();
        e.shape = obj->getCollisionShape();
        e.proxyId = obj->getBroadphaseHandle()->getUid();
        e.radius = radius;
        e.half = half;
        e.startFraction = m_closestHitFraction;
        e.hits = -1;
        me->recording = &e;
        return true;
    }
    bool Matches(const Memo::Entry& e, const btCollisionObject* obj) const {
        return e.proxyId == obj->getBroadphaseHandle()->getUid() && e.shape == obj->getCollisionShape() &&
               e.radius == radius && e.half == half && e.startFraction == m_closestHitFraction && Same(e.from, from) &&
               Same(e.to, to) && Same(e.objectPose, obj->getWorldTransform()) &&
               Same(e.scaling, obj->getCollisionShape()->getLocalScaling());
    }
    void EndRecording() {
        if (recording && recording->hits < 0) recording->hits = 0;
        recording = nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (recording) {
            if (recording->hits < 0) recording->hits = 0;
            if (recording->hits < Memo::kMaxHits) {
                recording->normal[recording->hits] = n;
                recording->fraction[recording->hits] = r.m_hitFraction;
                ++recording->hits;
            } else {
                recording->proxyId = -1;  // more than it keeps: never replayed
            }
        }
        return Take(n, r.m_hitFraction);
    }
    btScalar Take(const btVector3& n, btScalar fraction) {
        // Surfaces we already slide along or move away from do not stop us.
        if (glm::dot(Gl(n), direction) > -1e-4f) return 1.0f;
        if (fraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = fraction;
        normal = Gl(n);
        hit = true;
        return fraction;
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
    if (!_sweepMemo) _sweepMemo = std::make_unique<SweepMemo>();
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
        cb.memo = _sweepMemo.get();
        cb.from = btTransform(btRot, Bt(pos));
        cb.to = btTransform(btRot, Bt(pos + remaining));
        cb.radius = r;
        cb.half = half;
        world->convexSweepTest(_sweepShape.get(), cb.from, cb.to, cb);
        cb.EndRecording();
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
