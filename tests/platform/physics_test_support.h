#pragma once
// Small helpers for physics tests: a fixture with a fresh layer matrix and a few object makers.
#include <string>

#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "tests/test_support.h"

// Counts what the engine tells a component about contacts.
class ContactRecorder : public Component {
public:
    void OnCollisionEnter(const Collision& c) override {
        ++collisions;
        lastOther = c.gameObject ? c.gameObject->name : "";
        lastNormal = c.normal;
    }
    void OnTriggerEnter(Collider* other) override {
        ++triggers;
        lastOther = other ? other->gameObject()->name : "";
    }
    int collisions = 0;
    int triggers = 0;
    std::string lastOther;
    Vector3 lastNormal{0};
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics::SetGravity({0, -9.81f, 0});
        LoadScene("PhysicsTest", [] {});
    }
    // Exactly one physics step per frame.
    void Steps(int n) { Step(n, 0.02f); }

    static GameObject* Ground(const std::string& name = "Ground", float topY = 0.0f) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition({0, topY - 0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {40, 1, 40};
        return g;
    }
    static GameObject* Ball(const std::string& name, const Vector3& at, float radius = 0.5f) {
        GameObject* b = GameObject::Create(name);
        b->transform()->SetPosition(at);
        b->AddComponent<SphereCollider>()->radius = radius;
        b->AddComponent<Rigidbody>();
        return b;
    }
};
