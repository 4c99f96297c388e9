#pragma once
// Base of every behaviour attached to a game object. The engine calls the lifecycle hooks in
// the frame order written above Engine::Frame.
#include "platform/collision.h"
#include "platform/invoke_key.h"

class GameObject;
class Transform;
class Collider;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return _destroyed; }

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnApplicationPause(bool) {}

    // Delayed and repeated calls on the game clock (scaled scene time). The member function is
    // the identity by which they are cancelled; pending calls die with this component.
    template <typename T>
    void Invoke(void (T::*fn)(), float delay) { Schedule(InvokeKey::Of(fn), &Thunk<T>, delay, -1.0f); }
    template <typename T>
    void InvokeRepeating(void (T::*fn)(), float delay, float rate) {
        Schedule(InvokeKey::Of(fn), &Thunk<T>, delay, rate > 0 ? rate : 0.0f);
    }
    template <typename T>
    void CancelInvoke(void (T::*fn)()) { Cancel(InvokeKey::Of(fn), true); }
    void CancelInvoke() { Cancel(InvokeKey{}, false); }
    template <typename T>
    bool IsInvoking(void (T::*fn)()) const { return Pending(InvokeKey::Of(fn), true); }
    bool IsInvoking() const { return Pending(InvokeKey{}, false); }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Scene;
    using ThunkFn = void (*)(Component*, const InvokeKey&);
    template <typename T>
    static void Thunk(Component* c, const InvokeKey& k) {
        (static_cast<T*>(c)->*(k.As<T>()))();
    }
    void Schedule(const InvokeKey& key, ThunkFn thunk, float delay, float rate);
    // Marks the component enabled, queues its Start if it has not run, then calls OnEnable.
    void CallOnEnable();
    void Cancel(const InvokeKey& key, bool matchKey);
    bool Pending(const InvokeKey& key, bool matchKey) const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    // Which per-frame passes this component's class overrides; the scene skips the others.
    static constexpr unsigned char kPassFixedUpdate = 1, kPassUpdate = 2, kPassLateUpdate = 4;
    unsigned char _passes = kPassFixedUpdate | kPassUpdate | kPassLateUpdate;
    bool _enabledCalled = false;  // OnEnable ran and no OnDisable since
    bool _destroyed = false;
    bool _startQueued = false;  // in its scene's start queue
    unsigned long long _order = 0;  // creation order within its scene, from 1
};

#include "platform/game_object.h"
