#pragma once
// The objects of one loaded scene, their components in creation order and the pending delayed
// calls. Ending the scene ends all three.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }

    // Components added while a build is open wake (Awake, OnEnable) together when the outermost
    // build closes, after the builder has set their fields, as a loaded scene or a created
    // template does.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();

    GameObject* CreateObject(std::string name, Transform* parent);
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void MarkForDestroy(GameObject* obj);
    void MarkForDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void FlushDestroyed();
    size_t objectCount() const { return _objects.size(); }

    // Frame passes.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunInvokes(float now);
    void SendApplicationPause(bool paused);
    template <typename F>
    void ForEachComponent(F&& f) {
        for (size_t i = 0, n = _components.size(); i < n; ++i)
            if (Component* c = _components[i]) f(c);
    }

    // Delayed calls.
    void Schedule(Component* owner, const InvokeKey& key, void (*thunk)(Component*, const InvokeKey&), float due,
                  float rate);
    void Cancel(Component* owner, const InvokeKey& key, bool matchKey);
    bool Pending(const Component* owner, const InvokeKey& key, bool matchKey) const;
    size_t pendingInvokeCount() const;
    bool building() const { return _buildDepth > 0; }

    // Called by GameObject.
    void Register(Component* c);
    void Wake(Component* c);
    // Called by Component when it is enabled before its first Start.
    void QueueStart(Component* c);

private:
    struct PendingInvoke {
        Component* owner;
        InvokeKey key;
        void (*thunk)(Component*, const InvokeKey&);
        float due;
        float rate;  // < 0: once
        unsigned long long seq;
        int ranInFrame;
        bool alive;
    };
    void EndObject(GameObject* obj);
    void DestroyComponent(Component* c);
    void EndAll();

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // creation order; nullptr where one ended
    std::vector<Component*> _toWake;
    std::vector<PendingInvoke> _invokes;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    unsigned long long _invokeSeq = 0;
    int _buildDepth = 0;
    std::vector<Component*> _startQueue;  // enabled, Start not yet run
    // The components whose class has each per-frame hook, in creation order.
    std::vector<Component*> _fixedUpdates, _updates, _lateUpdates;
    bool _holes = false;  // a component ended: the lists above hold a nullptr for it
    unsigned long long _componentSeq = 0;
    int _invokePass = 0;
    bool _ending = false;
};
