#pragma once
// What a contact callback is told about the contact.
#include "platform/mathf.h"

class GameObject;
class Collider;
class Rigidbody;

struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    Collider* collider = nullptr;      // the other object's collider
    Rigidbody* rigidbody = nullptr;    // the other object's body, if it has one
    Vector3 point{0, 0, 0};            // a contact point in world coordinates
    Vector3 normal{0, 1, 0};
    Vector3 relativeVelocity{0, 0, 0};
};
