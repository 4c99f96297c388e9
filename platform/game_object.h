#pragma once
// A named object of a scene: a transform, a layer, a tag, an active flag and its components.
// Objects belong to the scene that is current when they are created and end with it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

class Scene;

class GameObject {
public:
    // Creates an active object in the current scene, optionally under a parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object with this name or tag; nullptr if none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    // Ends the object and its children at the end of the frame.
    static void Destroy(GameObject* obj);
    // Ends a single component at the end of the frame.
    static void Destroy(Component* c);
    // Ends the object and its children now. Do not call it on an object whose component is
    // running the current callback.
    static void DestroyImmediate(GameObject* obj);

    GameObject(std::string name, Scene* scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool destroyed() const { return _destroyPending; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->_passes = PassesOf<T>();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Searches this object, then its children depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents(out);
        for (Transform* child : _transform.children())
            child->gameObject()->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    // A hook the class does not override names Component's own, so its type says so.
    template <typename T>
    static constexpr unsigned char PassesOf() {
        unsigned char p = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= Component::kPassFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= Component::kPassUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= Component::kPassLateUpdate;
        return p;
    }

    friend class Scene;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    // Brings the cached activity of this subtree up to date and runs OnEnable/OnDisable where
    // it changed.
    void RefreshActivity();
    void UpdateActiveFlags();
    void RunActivityCallbacks();

    Transform _transform{this};
    Scene* _scene;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // cached: read by every frame pass of every component
    bool _componentsActive = true;   // the activity the components were last told of
    bool _destroyPending = false;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
