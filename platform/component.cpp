/*
 * Turns changes of the enabled flag into paired OnEnable and OnDisable calls, and passes delayed
 * calls on to the scene that the component's object belongs to.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/time.h"

// Its object's transform outlives it (an object ends its components first).
Component::~Component() {
    if (_gameObject)
        _gameObject->transform()->MarkHierarchyChanged();
    else
        Transform::BumpHierarchyVersion();
}

Transform* Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake, or under an inactive object, only the flag changes;
    // GameObject::RunActivityCallbacks reads it when the object's activity changes.
    if (_destroyed || !_awoken || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_enabledCalled) {
        CallOnEnable();
    } else if (!enabled && _enabledCalled) {
        // Cleared before the hook runs, so a SetEnabled(true) made inside OnDisable is seen as a
        // fresh enable.
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::CallOnEnable() {
    _enabledCalled = true;
    if (!_started && _gameObject) _gameObject->scene()->QueueStart(this);
    OnEnable();
}

void Component::Schedule(const InvokeKey& key, ThunkFn thunk, float delay, float rate) {
    if (_destroyed || !_gameObject) return;
    // The due time is absolute: at 3 s into the scene, a delay of 0.5 gives 3.5.
    _gameObject->scene()->Schedule(this, key, thunk, Time::timeSinceLevelLoad + delay, rate);
}

void Component::Cancel(const InvokeKey& key, bool matchKey) {
    if (_gameObject) _gameObject->scene()->Cancel(this, key, matchKey);
}

bool Component::Pending(const InvokeKey& key, bool matchKey) const {
    return _gameObject && _gameObject->scene()->Pending(this, key, matchKey);
}
