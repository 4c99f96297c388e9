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

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (!t->gameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = activeInHierarchy();
    _activeSelf = active;
    PropagateActivity(was);
}

void GameObject::PropagateActivity(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (now) {
            if (!c->_awoken) {
                if (_scene->building()) continue;  // the open build wakes it
                c->_awoken = true;
                c->Awake();
            }
            if (c->_enabled && !c->_enabledCalled && activeInHierarchy()) {
                c->_enabledCalled = true;
                c->OnEnable();
            }
        } else if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < _transform.children().size(); ++i) {
        GameObject* child = _transform.children()[i]->gameObject();
        if (child->_activeSelf) child->PropagateActivity(wasActive);
    }
}

void GameObject::OnParentChanged() {}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    Transform::BumpHierarchyVersion();
    _scene->Register(raw);
    _scene->Wake(raw);
}
