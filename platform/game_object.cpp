#include "platform/game_object.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace {
Scene* CurrentScene() {
    Engine& e = Engine::Get();
    if (!e.scene()) {
        // Objects made before any scene (a test, a tool) get a blank scene of their own.
        e.RegisterScene("Untitled", [] {});
        e.LoadSceneNow("Untitled");
    }
    return e.scene();
}
}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CurrentScene()->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    Scene* s = Engine::Get().scene();
    return s ? s->Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Scene* s = Engine::Get().scene();
    return s ? s->FindWithTag(tag) : nullptr;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj) obj->_scene->MarkForDestroy(obj);
}

void GameObject::Destroy(Component* c) {
    if (c && c->_gameObject) c->_gameObject->_scene->MarkForDestroy(c);
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (obj) obj->_scene->DestroyNow(obj);
}

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), _scene(scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

void GameObject::OnParentChanged() { RefreshActivity(); }

// Two passes over the subtree: first every cached flag is brought up to date, so that a
// component's OnEnable or OnDisable already sees the whole tree as it now is; then the
// callbacks run, object by object, where an object's flag differs from what its components
// were last told. No allocation, so showing and hiding objects every frame is cheap.
void GameObject::RefreshActivity() {
    UpdateActiveFlags();
    RunActivityCallbacks();
}

void GameObject::UpdateActiveFlags() {
    const Transform* p = _transform.parent();
    _activeInHierarchy = _activeSelf && (!p || p->gameObject()->_activeInHierarchy);
    for (size_t i = 0; i < _transform.children().size(); ++i) _transform.children()[i]->gameObject()->UpdateActiveFlags();
}

void GameObject::RunActivityCallbacks() {
    if (_componentsActive != _activeInHierarchy) {
        const bool now = _activeInHierarchy;
        _componentsActive = now;
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_destroyed) continue;
            if (now) {
                if (!c->_awoken) {
                    if (_scene->building()) continue;  // the open build wakes it
                    c->_awoken = true;
                    c->Awake();
                }
                if (c->_enabled && !c->_enabledCalled && _activeInHierarchy) {
                    c->CallOnEnable();
                }
            } else if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
        }
    }
    for (size_t i = 0; i < _transform.children().size(); ++i) _transform.children()[i]->gameObject()->RunActivityCallbacks();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    _transform.MarkHierarchyChanged();
    _scene->Register(raw);
    _scene->Wake(raw);
}
