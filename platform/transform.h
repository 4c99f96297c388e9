#pragma once
// Position, rotation and scale of a game object, relative to an optional parent.
#include <string>
#include <string_view>
#include <vector>

#include "platform/mathf.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject* gameObject() const { return _gameObject; }
    const std::string& name() const;

    // Hierarchy.
    Transform* parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return _children; }
    // A child by name, or by a path of names separated by '/'; nullptr if absent.
    Transform* Find(std::string_view path) const;
    // Depth-first search of the whole subtree, this transform included.
    Transform* FindDeep(std::string_view name);
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    // Local pose.
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) { _localRotation = glm::normalize(q); }
    Vector3 localEulerAngles() const { return Quat::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { _localRotation = Quat::Euler(e); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

    void Translate(const Vector3& d) { SetPosition(position() + d); }
    void Rotate(const Vector3& eulerDegrees) { _localRotation = glm::normalize(_localRotation * Quat::Euler(eulerDegrees)); }
    void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::up);

    // Changes whenever an object, a component or a parent link comes or goes, so that holders
    // of resolved paths (animation bindings) know when to look them up again.
    static unsigned long long HierarchyVersion() { return _hierarchyVersion; }
    static void BumpHierarchyVersion() { ++_hierarchyVersion; }

private:
    static inline unsigned long long _hierarchyVersion = 0;
    void DetachFromParent();

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
};
