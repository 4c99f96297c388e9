#pragma once
// The Bullet world behind Rigidbody, the colliders and CharacterController. It joins the frame
// loop as an engine system the first time a physics component appears, and then, at every fixed
// step (after FixedUpdate): picks up edits and moved transforms, simulates, writes dynamic bodies
// back to their transforms and reports each new contact once, when it begins.
//
// Contacts are reported only where a dynamic body takes part; a trigger never produces a contact
// but an OnTriggerEnter, when one of the two has a Rigidbody. Callbacks may destroy objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine_system.h"
#include "platform/mathf.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class Collider;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld() override;

    void OnPhysicsStep(float fixedDt) override;
    void OnSceneUnloading() override;

    btDiscreteDynamicsWorld* world();
    void ApplyGravity();
    int stepCount() const { return _steps; }
    size_t objectCount() const { return _bodies.size() + _statics.size(); }

    // Whether two collision objects may touch: layers, and one of them dynamic (or a trigger
    // with a Rigidbody on either side).
    static bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b);
    // The collider behind a collision object (the first one of a body for child index -1).
    static Collider* ColliderOf(const btCollisionObject* obj, int childIndex = -1);
    static Rigidbody* BodyOf(const btCollisionObject* obj);

    // Called by the components.
    void ColliderEnabled(Collider* c);
    void ColliderDisabled(Collider* c);
    void BodyEnabled(Rigidbody* b);
    // keepColliders: colliders still on become static ones (not while the body is being freed).
    void BodyDisabled(Rigidbody* b, bool keepColliders = true);
    void ModeChanged(Rigidbody* b);
    void RebuildBody(Rigidbody* b);
    void SyncStatic(Collider* c, bool refilter);

private:
    PhysicsWorld();
    struct Impl;
    struct Contact {
        const btCollisionObject* a;
        const btCollisionObject* b;
        int childA, childB;
        Vector3 point, normalOnB;
    };

    void CreateStatic(Collider* c);
    void DestroyStatic(Collider* c);
    void SyncBody(Rigidbody* b, float dt, bool refilter);
    void ApplyMaterials(Rigidbody* b);
    void AddBodyToWorld(Rigidbody* b);
    void RemoveBodyFromWorld(Rigidbody* b);
    void Forget(const btCollisionObject* obj);
    void ReportContacts();
    void Deliver(const Contact& c);
    bool Removed(const btCollisionObject* obj) const;

    std::unique_ptr<Impl> _impl;
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _statics;
    std::vector<Contact> _current;
    std::vector<Contact> _previous;
    std::vector<Contact> _events;
    std::vector<const btCollisionObject*> _removedDuringDispatch;
    std::uint32_t _matrixVersion = 0;
    bool _dispatching = false;
    int _steps = 0;
};
