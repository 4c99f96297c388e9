#pragma once
// Base of the shapes that take part in physics. A collider on an object with a Rigidbody is part
// of that body; a collider without one is static: it never moves by physics, but follows its
// transform when game code moves it. Fields may be edited at any time; the physics world picks
// the edit up at its next step.
//
// Only colliders on the Rigidbody's own object are part of the body; a collider on a child is a
// static collider of its own.
#include <array>
#include <memory>

#include "platform/component.h"
#include "platform/mathf.h"

class btCollisionShape;
class btCompoundShape;
class btCollisionObject;
class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center{0, 0, 0};  // in the object's local space
    float bounciness = 0.0f;  // restitution; the larger of the two touching colliders wins
    float friction = 0.6f;
    // Resistance to rolling (torque per unit of normal force); the larger of the two wins.
    float rollingFriction = 0.0f;

    // The body this collider belongs to, if any.
    Rigidbody* attachedRigidbody() const { return _body; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in local units before the transform's scale; the world owns it afterwards.
    virtual btCollisionShape* CreateShape() const = 0;
    // The numbers the shape is made from; an edit to any of them rebuilds the shape.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey Key() const = 0;
    // Where the shape sits in the object's local space.
    virtual Vector3 ShapeOffset() const { return center; }
    // The collision object of a static collider; nullptr while part of a body or out of the world.
    btCollisionObject* staticObject() const { return _static.get(); }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool ShapeOutdated() const { return !_shape || Key() != _key || isTrigger != _trigger; }
    void RebuildShape();
    void ReleaseStatic();

    std::unique_ptr<btCollisionShape> _shape;  // unscaled, offset by center inside the compound
    ShapeKey _key{};
    bool _trigger = false;
    Rigidbody* _body = nullptr;  // set while part of a body

    // The collision object of a static collider (no body).
    std::unique_ptr<btCompoundShape> _staticCompound;
    std::unique_ptr<btCollisionObject> _static;
    Vector3 _syncedPosition{0};
    Quaternion _syncedRotation{1, 0, 0, 0};
    Vector3 _syncedScale{1};
    int _syncedLayer = 0;
    bool _inWorld = false;
};
