/*
 * Looks the body up in Awake, and again in Update while none is found, then scales down its
 * velocity.
 */
#include "platform/physics/limit_rigidbody_velocity.h"

#include "platform/game_object.h"
#include "platform/physics/rigidbody.h"

void LimitRigidbodyVelocity::Awake() { _rigidbody = GetComponent<Rigidbody>(); }

void LimitRigidbodyVelocity::Update() {
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
    if (!_rigidbody || _rigidbody->isKinematic()) return;
    const Vector3 v = _rigidbody->velocity();
    const float speed = glm::length(v);
    // Speed 20 with a cap of 10 halves the vector.
    if (speed > maxSpeed && speed > 0.0f) _rigidbody->SetVelocity(v * (maxSpeed / speed));
}
