#pragma once
// Creates copies of object templates, by resource path or from a template a scene holds.
#include <string>

#include "platform/mathf.h"
#include "platform/resources.h"

class GameObject;
class Transform;

class GameFactory {
public:
    // A copy of the template at the path, unrotated at the position; nullptr (and one log line)
    // when the path names no template.
    static GameObject* Create(const std::string& path, const Vector3& position);
    static GameObject* Create(const std::string& path, const Vector3& position, const Quaternion& rotation);
    // A copy of a template held directly, optionally under a parent (world pose given).
    static GameObject* Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
};
