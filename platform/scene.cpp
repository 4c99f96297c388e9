/*
 * Drives components from Wake through RunStarts and the frame passes to their end. The objects own
 * the components; the scene's lists only point to them, in creation order. Ending a component puts
 * nullptr in its list slots instead of erasing them, so a pass walking by index survives a hook
 * that destroys something. FlushDestroyed carries out the queued destructions and closes those
 * gaps, which shifts indices, so it belongs between passes.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/game_object.h"

Scene::~Scene() { EndAll(); }

void Scene::EndAll() {
    // From here DestroyNow does nothing, so a hook called below cannot free objects under these
    // loops.
    _ending = true;
    _invokes.clear();
    // The disable hooks run in a loop of their own before the OnDestroy loop starts. The size is
    // read again on each turn, so a component registered by a hook is visited too.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || c->_destroyed) continue;
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || c->_destroyed) continue;
        c->_destroyed = true;
        if (c->_awoken) c->OnDestroy();
    }
    // The hooks above may have scheduled new calls, so the list is emptied a second time.
    _invokes.clear();
    _components.clear();
    _startQueue.clear();
    _fixedUpdates.clear();
    _updates.clear();
    _lateUpdates.clear();
    // Children before parents, so no transform outlives the one it points to.
    while (!_objects.empty()) _objects.pop_back();
}

void Scene::EndBuild() {
    if (--_buildDepth > 0) return;
    // An Awake may open and close a build of its own. That inner call walks this same list from
    // the start and clears it, which ends the outer loop; the flags set before each hook keep a
    // component from waking twice.
    for (size_t i = 0; i < _toWake.size(); ++i) {
        Component* c = _toWake[i];
        if (c->_destroyed || !c->_gameObject->activeInHierarchy()) continue;
        if (!c->_awoken) {
            c->_awoken = true;
            c->Awake();
        }
        // Awake may have disabled, deactivated or destroyed the component, so its state is tested
        // again.
        if (c->_enabled && !c->_enabledCalled && !c->_destroyed && c->_gameObject->activeInHierarchy()) {
            c->CallOnEnable();
        }
    }
    _toWake.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(std::move(name), this));
    GameObject* obj = _objects.back().get();
    if (parent) obj->transform()->SetParent(parent, false);
    return obj;
}

// Objects are scanned in creation order, so among equal names the oldest active one wins.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : _objects)
        if (!o->_destroyPending && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : _objects)
        if (!o->_destroyPending && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Scene::Register(Component* c) {
    // Numbers start at 1, which leaves 0 free in RunStarts to mean that none has started yet.
    c->_order = ++_componentSeq;
    _components.push_back(c);
    if (c->_passes & Component::kPassFixedUpdate) _fixedUpdates.push_back(c);
    if (c->_passes & Component::kPassUpdate) _updates.push_back(c);
    if (c->_passes & Component::kPassLateUpdate) _lateUpdates.push_back(c);
}

void Scene::QueueStart(Component* c) {
    // The flag keeps a component that is disabled and enabled again before its turn from being
    // queued twice.
    if (c->_startQueued) return;
    c->_startQueued = true;
    _startQueue.push_back(c);
}

void Scene::Wake(Component* c) {
    if (_buildDepth > 0) {
        _toWake.push_back(c);
        return;
    }
    if (!c->_gameObject->activeInHierarchy()) return;
    c->_awoken = true;
    c->Awake();
    if (c->_enabled && !c->_enabledCalled && !c->_destroyed && c->_gameObject->activeInHierarchy()) {
        c->CallOnEnable();
    }
}

void Scene::MarkForDestroy(GameObject* obj) {
    if (obj->_destroyPending) return;
    // The flag hides the object from Find and FindWithTag at once, although it is freed later.
    obj->_destroyPending = true;
    _destroyQueue.push_back(obj);
}

void Scene::MarkForDestroy(Component* c) {
    if (c->_destroyed) return;
    if (std::find(_componentDestroyQueue.begin(), _componentDestroyQueue.end(), c) == _componentDestroyQueue.end())
        _componentDestroyQueue.push_back(c);
}

// Runs the end-of-life hooks and removes the scene's references, but frees nothing: DestroyNow and
// FlushDestroyed release the memory afterwards. Each flag changes before its hook is called, so a
// hook that leads back here does not run again.
void Scene::DestroyComponent(Component* c) {
    if (c->_destroyed) return;
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
    }
    c->_destroyed = true;
    if (c->_startQueued) {
        c->_startQueued = false;
        // RunStarts reads its entries without a null test, so this one is erased rather than
        // blanked.
        std::erase(_startQueue, c);
    }
    if (c->_awoken) c->OnDestroy();
    // With matchKey false the empty key is ignored and every call of this owner is cancelled.
    Cancel(c, InvokeKey{}, false);
    std::replace(_components.begin(), _components.end(), c, static_cast<Component*>(nullptr));
    _holes = true;
    for (auto* list : {&_fixedUpdates, &_updates, &_lateUpdates})
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
    std::replace(_toWake.begin(), _toWake.end(), c, static_cast<Component*>(nullptr));
    std::erase(_toWake, nullptr);
}

namespace {
// Lists a parent before its children, so DestroyNow can walk the result backwards to free children
// first.
void CollectTree(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (Transform* c : obj->transform()->children()) CollectTree(c->gameObject(), out);
}
}  // namespace

void Scene::DestroyNow(GameObject* obj) {
    if (_ending) return;
    // The pointer is only compared, not followed, until it is found here, so an object already
    // freed is ignored.
    bool known = std::any_of(_objects.begin(), _objects.end(), [obj](const auto& o) { return o.get() == obj; });
    if (!known) return;
    std::vector<GameObject*> tree;
    CollectTree(obj, tree);
    for (GameObject* o : tree) {
        o->_destroyPending = true;
        for (auto& c : o->_components) DestroyComponent(c.get());
    }
    // Detach the root first, then free children before parents.
    obj->transform()->SetParent(nullptr, false);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        // A child may have been queued on its own, and its entry must not outlive it. This removal
        // also shortens the queue that FlushDestroyed loops on.
        std::erase(_destroyQueue, o);
        std::erase_if(_objects, [o](const auto& p) { return p.get() == o; });
    }
}

void Scene::FlushDestroyed() {
    while (!_componentDestroyQueue.empty()) {
        Component* c = _componentDestroyQueue.back();
        // The entry is popped before the hooks run, since they may queue further components; the
        // loop then takes those as well.
        _componentDestroyQueue.pop_back();
        GameObject* owner = c->_gameObject;
        DestroyComponent(c);
        auto& list = owner->_components;
        std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    while (!_destroyQueue.empty()) DestroyNow(_destroyQueue.back());
    // The lists are compacted only after something ended: most frames end nothing.
    if (!_holes) return;
    _holes = false;
    std::erase(_components, nullptr);
    for (auto* list : {&_fixedUpdates, &_updates, &_lateUpdates}) std::erase(*list, nullptr);
}

// Only components enabled since they were made wait here, so a settled scene pays nothing,
// however many of its components are inactive and never start. Starts run in creation order,
// as a walk over every component would run them: the earliest queued one after the last
// started, among those that existed when the pass began.
void Scene::RunStarts() {
    if (_startQueue.empty()) return;
    // A component created by a Start gets a higher number than this and waits for the next
    // RunStarts.
    const unsigned long long limit = _componentSeq;
    unsigned long long last = 0;
    for (;;) {
        // The queue's size stands for "none found".
        size_t best = _startQueue.size();
        for (size_t i = 0; i < _startQueue.size(); ++i) {
            const Component* c = _startQueue[i];
            if (c->_order <= last || c->_order > limit) continue;
            if (best == _startQueue.size() || c->_order < _startQueue[best]->_order) best = i;
        }
        if (best == _startQueue.size()) break;
        Component* c = _startQueue[best];
        // Filling the gap from the back disturbs the order, which is harmless because each turn
        // searches by _order. Orders 2, 5, 3 become 3, 5 once 2 is taken, and 3 still starts
        // before 5.
        _startQueue[best] = _startQueue.back();
        _startQueue.pop_back();
        c->_startQueued = false;
        last = c->_order;
        // One disabled again before its turn is queued anew by its next OnEnable.
        if (c->_started || !c->_awoken || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        c->Start();
    }
}

// Each pass walks only the components whose class has that hook, in creation order; one
// added during a pass waits for the next.
void Scene::RunFixedUpdate() {
    for (size_t i = 0, n = _fixedUpdates.size(); i < n; ++i) {
        Component* c = _fixedUpdates[i];
        if (c && c->_started && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

void Scene::RunUpdate() {
    for (size_t i = 0, n = _updates.size(); i < n; ++i) {
        Component* c = _updates[i];
        if (c && c->_started && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunLateUpdate() {
    for (size_t i = 0, n = _lateUpdates.size(); i < n; ++i) {
        Component* c = _lateUpdates[i];
        if (c && c->_started && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::SendApplicationPause(bool paused) {
    // Unlike the frame passes, this also reaches components whose Start has not run yet.
    for (size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Scene::Schedule(Component* owner, const InvokeKey& key, void (*thunk)(Component*, const InvokeKey&), float due,
                     float rate) {
    _invokes.push_back({owner, key, thunk, due, rate, ++_invokeSeq, 0, true});
}

void Scene::Cancel(Component* owner, const InvokeKey& key, bool matchKey) {
    // Calls are only marked dead, because RunInvokes may be walking the list by index; it erases
    // them when its pass is over.
    for (auto& p : _invokes)
        if (p.owner == owner && (!matchKey || p.key == key)) p.alive = false;
}

bool Scene::Pending(const Component* owner, const InvokeKey& key, bool matchKey) const {
    for (const auto& p : _invokes)
        if (p.alive && p.owner == owner && (!matchKey || p.key == key)) return true;
    return false;
}

size_t Scene::pendingInvokeCount() const {
    size_t n = 0;
    for (const auto& p : _invokes) n += p.alive ? 1 : 0;
    return n;
}

void Scene::RunInvokes(float now) {
    // The pass number limits a repeating call to one run a pass. One due at 1.0 with rate 0.1 runs
    // once when now is 1.5, moves to 1.1 and, still overdue, runs again in the next pass.
    const int pass = ++_invokePass;
    const size_t n = _invokes.size();
    // Earliest due first; calls scheduled during this pass wait for the next frame.
    for (;;) {
        size_t best = n;
        for (size_t i = 0; i < n; ++i) {
            const PendingInvoke& p = _invokes[i];
            if (!p.alive || p.due > now || p.ranInFrame == pass) continue;
            if (best == n || p.due < _invokes[best].due ||
                (p.due == _invokes[best].due && p.seq < _invokes[best].seq))
                best = i;
        }
        if (best == n) break;
        PendingInvoke& p = _invokes[best];
        p.ranInFrame = pass;
        // The entry is settled before the call, so inside its own callback a one-time call no
        // longer counts as pending, and a repeating one can be cancelled.
        if (p.rate < 0)
            p.alive = false;
        else
            p.due += p.rate;
        // Copies are taken because a push to _invokes may move its storage and leave p dangling.
        Component* owner = p.owner;
        InvokeKey key = p.key;
        auto thunk = p.thunk;
        if (!owner->_destroyed) thunk(owner, key);  // may push to _invokes: p is not used after this
    }
    std::erase_if(_invokes, [](const PendingInvoke& p) { return !p.alive; });
}
