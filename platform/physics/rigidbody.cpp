/*
 * Passes the component's calls on to its Bullet body, which exists from OnEnable to OnDisable.
 * Changes of kind and gravity reach the world at once through ModeChanged, velocities go straight
 * to the body, and forces wait in accumulators until PhysicsWorld::SyncBody spends them.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace {
Vector3 Gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (_body) PhysicsWorld::Get().BodyDisabled(this, false);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().BodyEnabled(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().BodyDisabled(this); }

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    // Kept even without a body; RebuildBody applies it at the next enable.
    _kinematic = kinematic;
    PhysicsWorld::Get().ModeChanged(this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_gravity == useGravity) return;
    _gravity = useGravity;
    PhysicsWorld::Get().ModeChanged(this);
}

Vector3 Rigidbody::velocity() const { return _body ? Gl(_body->getLinearVelocity()) : Vector3(0); }

void Rigidbody::SetVelocity(const Vector3& v) {
    // Without a body the value is dropped, not saved for the next OnEnable.
    if (!_body || _kinematic) return;
    _body->setLinearVelocity(Bt(v));
    if (v != Vector3(0)) _body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return _body ? Gl(_body->getAngularVelocity()) : Vector3(0); }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!_body || _kinematic) return;
    _body->setAngularVelocity(Bt(w));
    if (w != Vector3(0)) _body->activate(true);
}

// Doesn't ask for a body: a force added while disabled waits for the first step after enabling.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _forceAccum += force; break;
        case ForceMode::Acceleration: _accelAccum += force; break;
        case ForceMode::Impulse: _impulseAccum += force; break;
        case ForceMode::VelocityChange: _velocityChangeAccum += force; break;
    }
}

bool Rigidbody::IsSleeping() const { return _body && !_kinematic && !_body->isActive(); }

void Rigidbody::WakeUp() {
    if (_body && !_kinematic) _body->activate(true);
}
