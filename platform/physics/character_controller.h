#pragma once
// Moves an object by game code with collisions: Move sweeps a capsule along the asked motion and
// slides along what it meets. It is a capsule collider for everything else too (a ball bounces
// off the figure). It is blocked by static colliders and kinematic bodies, never by triggers,
// layers the matrix separates, or free dynamic bodies (a figure walks through a lying ball).
#include <memory>

#include "platform/physics/collider.h"

class btCapsuleShape;

enum CollisionFlags { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    float radius = 0.5f;
    float height = 2.0f;  // hemispheres included, along the local y axis
    float skinWidth = 0.02f;
    float slopeLimit = 45.0f;  // degrees; steeper surfaces are walls

    // Moves by delta (world units), sliding along what it meets; returns the sides touched.
    int Move(const Vector3& delta);
    // Touched ground during the last Move.
    bool isGrounded() const { return _grounded; }
    // Actual motion of the last Move per second of frame time.
    Vector3 velocity() const { return _velocity; }
    int collisionFlags() const { return _flags; }

    struct SweepMemo;

protected:
    btCollisionShape* CreateShape() const override;
    ShapeKey Key() const override;

private:
    std::unique_ptr<btCapsuleShape> _sweepShape;
    std::unique_ptr<SweepMemo> _sweepMemo;
    float _sweepRadius = -1.0f, _sweepHalf = -1.0f;
    bool _grounded = false;
    int _flags = CollisionNone;
    Vector3 _velocity{0};
};
