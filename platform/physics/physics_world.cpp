/*
 * Mirrors game components into one Bullet world. A collider on an object with a live body becomes
 * a child of that body's compound shape; one without gets a static object of its own, and enabling
 * or disabling either side moves it across. Each step compares the components with the values last
 * applied, rebuilds or moves what differs, simulates, copies poses back and compares touching
 * pairs with those of the step before. Pointers in Bullet's objects lead back to the components,
 * so anything freed must first leave the world and the remembered contacts.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {
// What a collision object's user index says its user pointer is.
constexpr int kBodyObject = 1;
constexpr int kStaticObject = 2;
// A manifold point counts as touching up to this separation: resting contacts hover around 0.
constexpr float kTouchDistance = 0.01f;

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Gl(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(Bt(q), Bt(p)); }
// Keeps each axis positive: a mirrored scale of -2 becomes 2, and a flattened axis of 0 becomes
// 0.0001.
Vector3 SafeScale(const Vector3& s) { return glm::max(glm::abs(s), Vector3(1e-4f)); }

const Component* Owner(const btCollisionObject* obj) {
    return obj ? static_cast<const Component*>(obj->getUserPointer()) : nullptr;
}

// The more bouncy of two colliders decides, so a ball's bounciness holds on any floor.
btScalar MaxRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}
// Likewise a ball's rolling friction brings it to rest on any floor.
btScalar MaxRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRollingFriction(), b->getRollingFriction());
}

// Pairs the layer matrix or the body kinds rule out are never made, and never touched again.
struct LayerFilter : btOverlapFilterCallback {
    // Once installed, this replaces Bullet's own test of filter groups and masks, so the groups
    // passed when objects are added don't decide which pairs form.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return PhysicsWorld::ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

struct FilteringDispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test drops pairs where both objects sleep; the second asks the rules again
        // for pairs that already sit in the cache.
        return btCollisionDispatcher::needsCollision(a, b) && PhysicsWorld::ShouldPair(a, b);
    }
};

// Damping per step that matches "drag per second" the way game code expects it.
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Bullet multiplies velocity by (1 - damping)^dt each step, so this exponent leaves a factor
    // of 1 / (1 + drag * dt). With drag 1 and dt 0.02, damping is 1 - 1.02^-50, about 0.63, and a
    // step keeps 1 / 1.02, about 98% of the speed.
    return Mathf::Clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, about 4.3 MB
// written through as the free lists are built: resident in every run. A match keeps a handful
// of touching pairs and a long training session a few hundred (the balls it leaves lying about),
// so 512 of each covers them and costs about half a megabyte; past that Bullet takes more from
// the heap, as a pair begins, rather than failing.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}
}  // namespace

// Declaration order matters: the dispatcher takes the config's address, and the world takes those
// of the four members above it, so they must be built first and torn down last.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{PoolSizes()};
    FilteringDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    float lastDt = 0.02f;
};

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may still end after static destruction began.
    static PhysicsWorld* instance = [] {
        auto* w = new PhysicsWorld();
        Engine::Get().AddSystem(w);
        return w;
    }();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    _impl->world.getPairCache()->setOverlapFilterCallback(&_impl->filter);
    // These two callbacks are globals of Bullet and apply to every world in the process.
    gCalculateCombinedRestitutionCallback = &MaxRestitution;
    gCalculateCombinedRollingFrictionCallback = &MaxRollingFriction;
    _matrixVersion = Physics::matrixVersion();
    ApplyGravity();
    _current.reserve(64);
    _previous.reserve(64);
    _events.reserve(16);
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld* PhysicsWorld::world() { return &_impl->world; }

void PhysicsWorld::ApplyGravity() {
    _impl->world.setGravity(Bt(Physics::gravity()));
    // Bullet's setGravity passes over sleeping bodies, so they get the new value here. They aren't
    // woken by it.
    for (Rigidbody* b : _bodies)
        if (b->_body && b->_gravity && !b->_kinematic) b->_body->setGravity(Bt(Physics::gravity()));
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* obj) {
    if (!obj || obj->getUserIndex() != kBodyObject) return nullptr;
    return static_cast<Rigidbody*>(obj->getUserPointer());
}

// child is a position in the compound, which RebuildBody fills in the order of _colliders. With
// three colliders, 2 gives the third, while -1 or 5 falls back to the first. A static object has
// one collider, so the index is ignored.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int child) {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kStaticObject) return static_cast<Collider*>(obj->getUserPointer());
    Rigidbody* b = BodyOf(obj);
    if (!b || b->_colliders.empty()) return nullptr;
    if (child < 0 || child >= static_cast<int>(b->_colliders.size())) child = 0;
    return b->_colliders[static_cast<size_t>(child)];
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) {
    const Component* ca = Owner(a);
    const Component* cb = Owner(b);
    if (!ca || !cb || ca->gameObject() == cb->gameObject()) return false;
    if (!Physics::LayersCollide(ca->gameObject()->layer, cb->gameObject()->layer)) return false;
    const bool bodyA = a->getUserIndex() == kBodyObject, bodyB = b->getUserIndex() == kBodyObject;
    // A body whose colliders are all gone stays in the world with an empty compound, but has
    // nothing to touch with.
    if ((bodyA && static_cast<const Rigidbody*>(ca)->_colliders.empty()) ||
        (bodyB && static_cast<const Rigidbody*>(cb)->_colliders.empty()))
        return false;
    // One side without contact response makes the whole pair a trigger pair. A kinematic body is
    // enough to set it off, but two static triggers never pair.
    const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    if (trigger) return bodyA || bodyB;
    // Solid pairs need a body that can be pushed, so kinematic against static or against kinematic
    // is left out.
    return (bodyA && !a->isStaticOrKinematicObject()) || (bodyB && !b->isStaticOrKinematicObject());
}

// ---- static colliders ------------------------------------------------------------------

void PhysicsWorld::ColliderEnabled(Collider* c) {
    if (Rigidbody* b = c->GetComponent<Rigidbody>(); b && b->_body) {
        if (std::find(b->_colliders.begin(), b->_colliders.end(), c) == b->_colliders.end())
            b->_colliders.push_back(c);
        RebuildBody(b);
        return;
    }
    CreateStatic(c);
}

void PhysicsWorld::ColliderDisabled(Collider* c) {
    // RebuildBody sets _body, so it tells which of the two forms this collider has now. The
    // collider leaves the list before the rebuild, which would otherwise add it back.
    if (Rigidbody* b = c->_body) {
        std::erase(b->_colliders, c);
        c->_body = nullptr;
        RebuildBody(b);
        return;
    }
    DestroyStatic(c);
}

void PhysicsWorld::CreateStatic(Collider* c) {
    if (c->_inWorld) return;
    c->RebuildShape();
    c->_staticCompound = std::make_unique<btCompoundShape>(false, 1);
    // A compound scales its children relative to what they had; they start unscaled.
    c->_shape->setLocalScaling(btVector3(1, 1, 1));
    Vector3 off = c->ShapeOffset();
    c->_staticCompound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(off)), c->_shape.get());
    c->_static = std::make_unique<btCollisionObject>();
    c->_static->setCollisionShape(c->_staticCompound.get());
    c->_static->setUserPointer(c);
    c->_static->setUserIndex(kStaticObject);
    c->_static->setRestitution(c->bounciness);
    c->_static->setFriction(c->friction);
    c->_static->setRollingFriction(c->rollingFriction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c->_static->setCollisionFlags(flags);
    Transform* t = c->transform();
    c->_syncedPosition = t->position();
    c->_syncedRotation = t->rotation();
    c->_syncedScale = t->lossyScale();
    c->_syncedLayer = c->gameObject()->layer;
    // Scaling is handed down to the children present at this moment, offsets included, so it
    // follows addChildShape. An offset of 0.5 at scale 2 ends up at 1.
    c->_staticCompound->setLocalScaling(Bt(SafeScale(c->_syncedScale)));
    c->_static->setWorldTransform(Pose(c->_syncedPosition, c->_syncedRotation));
    // Bullet may look for overlaps inside this call, and ShouldPair then reads the user pointer,
    // index and flags, so they are set beforehand.
    _impl->world.addCollisionObject(c->_static.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    c->_inWorld = true;
    _statics.push_back(c);
}

// Does nothing for a collider that isn't in the world as a static, so BodyEnabled can call it on
// each one it takes. The object is freed before the compound it points to.
void PhysicsWorld::DestroyStatic(Collider* c) {
    if (!c->_inWorld) return;
    _impl->world.removeCollisionObject(c->_static.get());
    Forget(c->_static.get());
    std::erase(_statics, c);
    c->_static.reset();
    c->_staticCompound.reset();
    c->_inWorld = false;
}

void PhysicsWorld::SyncStatic(Collider* c, bool refilter) {
    if (!c->_inWorld) return;
    if (c->ShapeOutdated() || c->_static->getRestitution() != c->bounciness ||
        c->_static->getFriction() != c->friction || c->_static->getRollingFriction() != c->rollingFriction) {
        // Rare (an edit after creation): rebuild the whole object.
        DestroyStatic(c);
        // CreateStatic reads pose, scale and layer afresh, so nothing is left to sync. The new
        // object has no remembered contacts, so one that goes on is reported again.
        CreateStatic(c);
        return;
    }
    Transform* t = c->transform();
    const int layer = c->gameObject()->layer;
    if (refilter || layer != c->_syncedLayer) {
        // Leaving and re-entering drops the old pairs and runs the filter anew. The object stays
        // the same one, so _previous still knows its contacts and they aren't reported twice.
        _impl->world.removeCollisionObject(c->_static.get());
        _impl->world.addCollisionObject(c->_static.get(), btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::AllFilter);
        c->_syncedLayer = layer;
    }
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    const Vector3 s = t->lossyScale();
    if (p == c->_syncedPosition && q == c->_syncedRotation && s == c->_syncedScale) return;
    if (s != c->_syncedScale) c->_staticCompound->setLocalScaling(Bt(SafeScale(s)));
    c->_static->setWorldTransform(Pose(p, q));
    _impl->world.updateSingleAabb(c->_static.get());
    c->_syncedPosition = p;
    c->_syncedRotation = q;
    c->_syncedScale = s;
}

// ---- bodies ----------------------------------------------------------------------------

void PhysicsWorld::BodyEnabled(Rigidbody* b) {
    if (b->_body) return;
    b->_colliders.clear();
    std::vector<Collider*> found;
    b->gameObject()->GetComponents(found);
    for (Collider* c : found) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->_body) continue;
        DestroyStatic(c);
        b->_colliders.push_back(c);
    }
    b->_compound = std::make_unique<btCompoundShape>(true, 2);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b->_compound.get());
    b->_body = std::make_unique<btRigidBody>(info);
    b->_body->setUserPointer(b);
    b->_body->setUserIndex(kBodyObject);
    b->_body->setSleepingThresholds(0.15f, 0.3f);
    _bodies.push_back(b);
    RebuildBody(b);
    Transform* t = b->transform();
    b->_writtenPosition = t->position();
    b->_writtenRotation = t->rotation();
    b->_body->setWorldTransform(Pose(b->_writtenPosition, b->_writtenRotation));
    // Bullet takes a kinematic body's velocity from the gap between these two transforms. Left at
    // the origin, a body placed 10 units away would seem to move at 500 units per second in a step
    // of 0.02 s.
    b->_body->setInterpolationWorldTransform(b->_body->getWorldTransform());
}

void PhysicsWorld::BodyDisabled(Rigidbody* b, bool keepColliders) {
    if (!b->_body) return;
    RemoveBodyFromWorld(b);
    Forget(b->_body.get());
    std::erase(_bodies, b);
    std::vector<Collider*> colliders;
    // The list is emptied and the back pointers cleared before anything is freed, so a later
    // ColliderDisabled takes the static path. The Bullet body takes its velocity with it: enabling
    // again starts at rest.
    colliders.swap(b->_colliders);
    for (Collider* c : colliders) c->_body = nullptr;
    b->_body.reset();
    b->_compound.reset();
    // Colliders that stay on become static ones of their own.
    if (keepColliders)
        for (Collider* c : colliders)
            if (c->isActiveAndEnabled()) CreateStatic(c);
}

void PhysicsWorld::AddBodyToWorld(Rigidbody* b) {
    if (b->_inWorld) return;
    b->_appliedLayer = b->gameObject()->layer;
    _impl->world.addRigidBody(b->_body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // addRigidBody hands every body the world's gravity; ours may have none.
    b->_body->setGravity(b->_gravity && !b->_kinematic ? Bt(Physics::gravity()) : btVector3(0, 0, 0));
    b->_inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* b) {
    if (!b->_inWorld) return;
    // No Forget here: a rebuild re-adds the same btRigidBody, and contacts that go on through it
    // aren't reported as new.
    _impl->world.removeRigidBody(b->_body.get());
    b->_inWorld = false;
}

// Rebuilds the compound from the body's colliders and applies mass, kind and flags. Used when
// the colliders, the kind or the filtering changed; the body leaves and re-enters the world so
// Bullet forgets pairs it must no longer make.
void PhysicsWorld::RebuildBody(Rigidbody* b) {
    if (!b->_body) return;
    RemoveBodyFromWorld(b);
    // The children go first, as RebuildShape below may replace the shapes they point to.
    btCompoundShape* compound = b->_compound.get();
    while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    // A compound scales its children relative to what they had: rebuild it from unscaled parts.
    compound->setLocalScaling(btVector3(1, 1, 1));
    bool allTriggers = !b->_colliders.empty();
    for (Collider* c : b->_colliders) {
        c->_body = b;
        c->RebuildShape();
        c->_shape->setLocalScaling(btVector3(1, 1, 1));
        // Appended in list order, which is what lets ColliderOf turn a child index into a
        // collider.
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(c->ShapeOffset())), c->_shape.get());
        allTriggers = allTriggers && c->isTrigger;
    }
    const Vector3 scale = b->transform()->lossyScale();
    compound->setLocalScaling(Bt(SafeScale(scale)));
    b->_appliedScale = scale;
    btRigidBody* body = b->_body.get();
    ApplyMaterials(b);

    // The static flag is left alone here: setMassProps below sets it for mass 0 and clears it for
    // any other.
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b->_kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // One solid collider makes the whole body solid, including its trigger parts.
    if (allTriggers || b->_colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    b->_appliedTrigger = allTriggers;

    // Bullet reads mass 0 as static, so a dynamic body gets at least 0.0001.
    const float mass = std::max(b->mass, 1e-4f);
    if (b->_kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, or Bullet would stop working out its velocity
        // from its moves.
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        // Only the forced call can leave DISABLE_DEACTIVATION, which a body that was kinematic
        // still has.
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
    body->updateInertiaTensor();
    // Stores the raw value, not the clamped one; otherwise a mass of 0 would differ on every step
    // and rebuild each time.
    b->_appliedMass = b->mass;
    body->setAngularFactor(b->freezeRotation ? 0.0f : 1.0f);
    b->_appliedFreeze = b->freezeRotation;
    body->setDamping(DampingFor(b->drag, _impl->lastDt), DampingFor(b->angularDrag, _impl->lastDt));
    b->_appliedDrag = b->drag;
    b->_appliedAngularDrag = b->angularDrag;

    // Fast small bodies sweep instead of stepping through thin walls.
    if (compound->getNumChildShapes() > 0) {
        btVector3 lo, hi;
        compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // r is the thinnest half extent. At 0.1 the body is swept once it moves more than 0.05 in
        // a step, with a sphere of radius 0.08 that fits inside it.
        float r = std::max(1e-3f, std::min(half.x(), std::min(half.y(), half.z())));
        body->setCcdMotionThreshold(r * 0.5f);
        body->setCcdSweptSphereRadius(r * 0.8f);
    }
    body->setFlags(b->_gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    AddBodyToWorld(b);
}

void PhysicsWorld::ModeChanged(Rigidbody* b) {
    if (!b->_body) return;
    btRigidBody* body = b->_body.get();
    const bool wasKinematic = body->isKinematicObject();
    if (wasKinematic != b->_kinematic) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        Transform* t = b->transform();
        b->_writtenPosition = t->position();
        b->_writtenRotation = t->rotation();
        body->setWorldTransform(Pose(b->_writtenPosition, b->_writtenRotation));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->clearForces();
        RebuildBody(b);
        return;
    }
    body->setFlags(b->_gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(b->_gravity && !b->_kinematic ? Bt(Physics::gravity()) : btVector3(0, 0, 0));
    // A sleeping body would otherwise hang where it is when gravity comes on.
    if (!b->_kinematic) body->activate(true);
}

// A body made of several colliders bounces and rolls like its liveliest one and grips with their
// mean friction.
void PhysicsWorld::ApplyMaterials(Rigidbody* b) {
    // Bounciness 0 and 0.8 give 0.8; friction 0.2 and 0.6 give 0.4. With no colliders, friction is
    // Bullet's default of 0.5.
    float restitution = 0.0f, friction = 0.0f, rolling = 0.0f;
    for (Collider* c : b->_colliders) {
        restitution = std::max(restitution, c->bounciness);
        rolling = std::max(rolling, c->rollingFriction);
        friction += c->friction;
    }
    btRigidBody* body = b->_body.get();
    body->setRestitution(restitution);
    body->setRollingFriction(rolling);
    body->setFriction(b->_colliders.empty() ? 0.5f : friction / static_cast<float>(b->_colliders.size()));
}

void PhysicsWorld::SyncBody(Rigidbody* b, float dt, bool refilter) {
    btRigidBody* body = b->_body.get();
    bool rebuild = refilter || b->gameObject()->layer != b->_appliedLayer;
    for (Collider* c : b->_colliders) rebuild = rebuild || c->ShapeOutdated();
    if (rebuild || b->mass != b->_appliedMass || b->freezeRotation != b->_appliedFreeze) {
        RebuildBody(b);
    } else if (b->drag != b->_appliedDrag || b->angularDrag != b->_appliedAngularDrag) {
        body->setDamping(DampingFor(b->drag, dt), DampingFor(b->angularDrag, dt));
        b->_appliedDrag = b->drag;
        b->_appliedAngularDrag = b->angularDrag;
    }
    // Materials may be edited at any time; they cost nothing to refresh.
    ApplyMaterials(b);
    Transform* t = b->transform();
    const Vector3 scale = t->lossyScale();
    // Already equal after a rebuild, which applies the scale too. Otherwise only the compound is
    // rescaled, and a dynamic body's inertia is worked out again for its new size.
    if (scale != b->_appliedScale) {
        b->_compound->setLocalScaling(Bt(SafeScale(scale)));
        b->_appliedScale = scale;
        if (!b->_kinematic) {
            btVector3 inertia(0, 0, 0);
            const float mass = std::max(b->mass, 1e-4f);
            if (b->_compound->getNumChildShapes() > 0) b->_compound->calculateLocalInertia(mass, inertia);
            body->setMassProps(mass, inertia);
            body->updateInertiaTensor();
        }
        _impl->world.updateSingleAabb(body);
    }
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    // The interpolation transform must stay at the old pose here: a move of 0.1 in 0.02 s then
    // gives 5 units per second.
    if (b->_kinematic) {
        // Bullet derives the kinematic velocity from this move, so it pushes what it meets.
        body->setWorldTransform(Pose(p, q));
    } else {
        if (p != b->_writtenPosition || q != b->_writtenRotation) {
            // Game code moved the body: it jumps there and keeps its velocity.
            body->setWorldTransform(Pose(p, q));
            body->setInterpolationWorldTransform(body->getWorldTransform());
            body->activate(true);
            _impl->world.updateSingleAabb(body);
        }
        const float invMass = 1.0f / std::max(b->mass, 1e-4f);
        // With mass 2 and dt 0.02, a value of 10 adds 0.1 as Force, 0.2 as Acceleration, 5 as
        // Impulse and 10 as VelocityChange.
        const Vector3 dv = b->_forceAccum * (dt * invMass) + b->_accelAccum * dt + b->_impulseAccum * invMass +
                           b->_velocityChangeAccum;
        if (dv != Vector3(0)) {
            body->setLinearVelocity(body->getLinearVelocity() + Bt(dv));
            body->activate(true);
        }
    }
    // Cleared for kinematic bodies too, so forces given to one don't pile up and fire when it
    // turns dynamic.
    b->_forceAccum = b->_accelAccum = b->_impulseAccum = b->_velocityChangeAccum = Vector3(0);
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsWorld::OnPhysicsStep(float dt) {
    if (dt <= 0.0f) return;
    // Set before the syncs, since a rebuild reads it for damping.
    _impl->lastDt = dt;
    // A changed layer matrix alters no object, so the version number is what tells every object to
    // go through the filter again.
    const bool refilter = _matrixVersion != Physics::matrixVersion();
    _matrixVersion = Physics::matrixVersion();
    // Backwards: a static rebuilt after an edit moves to the end of the list.
    for (size_t i = _statics.size(); i-- > 0;) SyncStatic(_statics[i], refilter);
    for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(_bodies[i], dt, refilter);

    // With 0 substeps Bullet advances by exactly dt in one go, without its own accumulator or
    // interpolation.
    _impl->world.stepSimulation(dt, 0, dt);
    ++_steps;

    for (Rigidbody* b : _bodies) {
        btRigidBody* body = b->_body.get();
        if (b->_kinematic || !body->isActive()) continue;
        const btTransform& w = body->getWorldTransform();
        Transform* t = b->transform();
        t->SetPosition(Gl(w.getOrigin()));
        t->SetRotation(Gl(w.getRotation()));
        // Read back what the transform holds, so an untouched body is never taken as moved.
        b->_writtenPosition = t->position();
        b->_writtenRotation = t->rotation();
    }
    // Last, so callbacks find the transforms already at their new poses.
    ReportContacts();
}

void PhysicsWorld::OnSceneUnloading() {
    _previous.clear();
    _current.clear();
    _events.clear();
}

void PhysicsWorld::Forget(const btCollisionObject* obj) {
    // A new object may get the freed address and would pass for one already touching. erase_if
    // keeps the order, which the binary search in ReportContacts depends on.
    std::erase_if(_previous, [obj](const Contact& c) { return c.a == obj || c.b == obj; });
    if (_dispatching) _removedDuringDispatch.push_back(obj);
}

bool PhysicsWorld::Removed(const btCollisionObject* obj) const {
    return std::find(_removedDuringDispatch.begin(), _removedDuringDispatch.end(), obj) !=
           _removedDuringDispatch.end();
}

void PhysicsWorld::ReportContacts() {
    _current.clear();
    btDispatcher* d = _impl->world.getDispatcher();
    const int n = d->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        // Ends up at the deepest point; negative distances are overlap. Of 0.02, 0.004 and -0.001
        // the last wins, and a manifold with 0.02 alone isn't a contact.
        const btManifoldPoint* touching = nullptr;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() <= kTouchDistance && (!touching || pt.getDistance() < touching->getDistance()))
                touching = &pt;
        }
        if (!touching) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!ShouldPair(a, b)) continue;
        Contact c{a, b, touching->m_index0, touching->m_index1, Gl(touching->getPositionWorldOnB()),
                  Gl(touching->m_normalWorldOnB)};
        // Bullet may list a pair either way round, so the lower address goes first to make it
        // comparable between steps. The normal flips, and the point moves to the surface of the
        // new b.
        if (std::less<>()(b, a)) {
            std::swap(c.a, c.b);
            std::swap(c.childA, c.childB);
            c.point = Gl(touching->getPositionWorldOnA());
            c.normalOnB = -c.normalOnB;
        }
        _current.push_back(c);
    }
    auto less = [](const Contact& x, const Contact& y) {
        return std::less<>()(x.a, y.a) || (x.a == y.a && std::less<>()(x.b, y.b));
    };
    std::sort(_current.begin(), _current.end(), less);
    // A compound body meets another object through one manifold per child pair: one contact.
    _current.erase(std::unique(_current.begin(), _current.end(),
                               [](const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }),
                   _current.end());
    _events.clear();
    // A pair missing from the last step has just begun. One that parts and touches again later is
    // reported again.
    for (const Contact& c : _current)
        if (!std::binary_search(_previous.begin(), _previous.end(), c, less)) _events.push_back(c);
    // Swapped before delivery, so a Forget from a callback edits the list the next step compares
    // with.
    _previous.swap(_current);

    _dispatching = true;
    _removedDuringDispatch.clear();
    // The size is read again each turn, so an OnSceneUnloading during a callback, which empties
    // _events, ends the loop.
    for (size_t i = 0; i < _events.size(); ++i) Deliver(_events[i]);
    _dispatching = false;
    _removedDuringDispatch.clear();
}

namespace {
Vector3 VelocityOf(const btCollisionObject* obj) {
    if (const btRigidBody* rb = btRigidBody::upcast(obj)) return Gl(rb->getLinearVelocity());
    return Vector3(0);
}
}  // namespace

void PhysicsWorld::Deliver(const Contact& c) {
    for (int side = 0; side < 2; ++side) {
        const btCollisionObject* self = side == 0 ? c.a : c.b;
        const btCollisionObject* other = side == 0 ? c.b : c.a;
        // The callbacks of side 0 may have removed either one, and then its user pointer can't be
        // read.
        if (Removed(self) || Removed(other)) return;
        Component* selfOwner = const_cast<Component*>(Owner(self));
        GameObject* selfObj = selfOwner->gameObject();
        Collider* otherCollider = ColliderOf(other, side == 0 ? c.childB : c.childA);
        if (!selfObj || selfObj->destroyed() || !otherCollider) continue;
        const bool trigger = !self->hasContactResponse() || !other->hasContactResponse();
        Collision col;
        col.gameObject = otherCollider->gameObject();
        col.collider = otherCollider;
        col.rigidbody = BodyOf(other);
        col.point = c.point;
        col.normal = side == 0 ? c.normalOnB : -c.normalOnB;  // points toward the object told
        // Read after the step, so the solver's response is already in it.
        col.relativeVelocity = VelocityOf(self) - VelocityOf(other);
        // Every live component of the object hears of it, as an engine's messages do. A callback
        // may end either object: that removes its collision object, which stops the loop before
        // it touches freed memory.
        for (size_t i = 0;; ++i) {
            // Checked before selfObj is touched. The list is fetched and measured anew each turn,
            // since a callback may add components.
            if (Removed(self) || Removed(other)) return;
            const auto& list = selfObj->components();
            if (i >= list.size()) break;
            Component* comp = list[i].get();
            if (comp->destroyed()) continue;
            if (trigger)
                comp->OnTriggerEnter(otherCollider);
            else
                comp->OnCollisionEnter(col);
        }
    }
}
