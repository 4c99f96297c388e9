/*
 * Keeps a tree of transforms and answers world-pose questions from local values. The world matrix
 * and rotation are worked out on request, through the parents, and kept until a stale flag is set.
 * World setters convert through the parent's pose, store the local result and mark the subtree
 * stale. A change of parent also bumps the version counts, which travel up the parent links and so
 * depend on when each link is cut or made.
 */
#include "platform/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"

Transform::~Transform() {
    // Must come before the detach: the count climbs through _parent, so afterwards the old
    // ancestors would be out of reach.
    MarkHierarchyChanged();
    DetachFromParent();
    // The children become roots with unchanged local values, so their world pose changes and has
    // to be marked.
    for (Transform* c : _children) {
        c->_parent = nullptr;
        c->MarkMoved();
    }
}

const std::string& Transform::name() const { return _gameObject->name; }

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& sib = _parent->_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    Vector3 wp(0), ws(1);
    Quaternion wr = Quat::identity;
    // Read before the link changes, because all three are computed through the old parent.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    MarkHierarchyChanged();  // the subtree it leaves
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    MarkMoved();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides per axis so that lossyScale multiplies back to the old value: world 6 under a
        // parent of 2 stores 3. Where the parent's axis is 0, the world value is stored undivided.
        Vector3 ps = parent ? parent->lossyScale() : Vector3(1);
        _localScale = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                              ps.z != 0 ? ws.z / ps.z : ws.z);
        MarkMoved();
    }
    MarkHierarchyChanged();  // the subtree it joins
    if (_gameObject) _gameObject->OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Each round takes one name and steps to the first direct child bearing it, so "a/b" finds a
    // here, then b under a. A missing name ends the loop with null; an empty path also gives
    // nullptr.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::FindDeep(std::string_view n) {
    if (name() == n) return this;
    for (Transform* c : _children)
        if (Transform* t = c->FindDeep(n)) return t;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (_stale & kStaleMatrix) {
        Matrix4x4 m = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(Matrix4x4(1.0f), _localScale);
        // Asking the parent brings its matrix up to date too, so a fresh matrix here implies fresh
        // ones above.
        _world = _parent ? _parent->localToWorldMatrix() * m : m;
        _stale &= static_cast<unsigned char>(~kStaleMatrix);
    }
    return _world;
}

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    MarkMoved();
}

Quaternion Transform::rotation() const {
    if (_stale & kStaleRotation) {
        _worldRotation = _parent ? glm::normalize(_parent->rotation() * _localRotation) : _localRotation;
        _stale &= static_cast<unsigned char>(~kStaleRotation);
    }
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation.
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * q : q);
    MarkMoved();
}

Vector3 Transform::lossyScale() const {
    return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // Too short a direction gives no heading, so the rotation stays.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(Quat::LookRotation(d, worldUp));
}
