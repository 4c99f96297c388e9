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
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        MarkMoved();
    }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        _localRotation = glm::normalize(q);
        MarkMoved();
    }
    Vector3 localEulerAngles() const { return Quat::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& e) {
        _localRotation = Quat::Euler(e);
        MarkMoved();
    }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        MarkMoved();
    }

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
    void Rotate(const Vector3& eulerDegrees) {
        _localRotation = glm::normalize(_localRotation * Quat::Euler(eulerDegrees));
        MarkMoved();
    }
    void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::up);

    // Changes whenever an object, a component or a parent link comes or goes, so that holders
    // of resolved paths (animation bindings) know when to look them up again.
    static unsigned long long HierarchyVersion() { return _hierarchyVersion; }
    static void BumpHierarchyVersion() { ++_hierarchyVersion; }
    // The same, counted for this transform's own subtree only: a figure's bindings need not be
    // looked up again because a ball's trajectory was made somewhere else.
    unsigned long long subtreeVersion() const { return _subtreeVersion; }
    // Something came or went here (a child, a component): bumps both counts, up to the root.
    void MarkHierarchyChanged() {
        BumpHierarchyVersion();
        for (Transform* t = this; t; t = t->_parent) ++t->_subtreeVersion;
    }

private:
    static inline unsigned long long _hierarchyVersion = 0;
    void DetachFromParent();
    // The world matrix and rotation are kept once worked out, until this transform or one above
    // it moves: every game object asks for world positions many times a frame, and working them
    // out from the root each time was a large share of a frame. A stale flag on a transform
    // implies it on the whole subtree below (values are brought up to date from the root down),
    // so marking stops at the first transform that is stale already.
    void MarkMoved() {
        if (_stale == kStaleAll) return;
        _stale = kStaleAll;
        for (Transform* c : _children) c->MarkMoved();
    }
    static constexpr unsigned char kStaleMatrix = 1, kStaleRotation = 2, kStaleAll = 3;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4x4 _world{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable unsigned char _stale = kStaleAll;
    unsigned long long _subtreeVersion = 0;
};
