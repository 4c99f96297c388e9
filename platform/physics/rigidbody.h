#pragma once
// A body moved by the physics world. Dynamic bodies are simulated and write their pose back to
// their transform after every step; kinematic bodies follow their transform and push dynamic
// ones. The body is made of the colliders on its own object; it is a trigger when all of them
// are triggers.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/mathf.h"

class btRigidBody;
class btCompoundShape;
class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // velocity change of force x step / mass at the next step
    Acceleration,    // velocity change of force x step
    Impulse,         // velocity change of force / mass
    VelocityChange,  // velocity change of force
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool freezeRotation = false;

    // These two take effect at once. Switching a body from kinematic to dynamic starts it at rest.
    bool isKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return _gravity; }
    void SetUseGravity(bool useGravity);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // Acts at the next physics step; several calls add up.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A dynamic body simulated and not yet asleep.
    bool IsSleeping() const;
    void WakeUp();

    const std::vector<Collider*>& colliders() const { return _colliders; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<Collider*> _colliders;  // compound children, in order
    bool _shapeDirty = true;
    bool _inWorld = false;

    bool _kinematic = false;
    bool _gravity = true;

    // What the world last applied, to notice edits between steps.
    bool _appliedTrigger = false;
    float _appliedMass = -1.0f;
    float _appliedDrag = -1.0f, _appliedAngularDrag = -1.0f;
    bool _appliedFreeze = false;
    int _appliedLayer = 0;
    Vector3 _appliedScale{1};
    Vector3 _writtenPosition{0};
    Quaternion _writtenRotation{1, 0, 0, 0};

    // Pending AddForce calls, split by how the step length and mass act on them.
    Vector3 _forceAccum{0};         // x step / mass
    Vector3 _accelAccum{0};         // x step
    Vector3 _impulseAccum{0};       // / mass
    Vector3 _velocityChangeAccum{0};
};
