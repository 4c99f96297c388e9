/*
 * Finds a template by path, or takes one directly, and runs it inside a build of the current
 * scene, posing the result before the build ends.
 */
#include "platform/game_factory.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

GameObject* GameFactory::Create(const std::string& path, const Vector3& position) {
    return Create(path, position, Quat::identity);
}

GameObject* GameFactory::Create(const std::string& path, const Vector3& position, const Quaternion& rotation) {
    const ObjectTemplate* t = Resources::Load(path);
    if (!t) {
        Log::Warning("GameFactory: no object template at \"" + path + "\"");
        return nullptr;
    }
    return Instantiate(*t, position, rotation);
}

GameObject* GameFactory::Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                                     Transform* parent) {
    if (!tmpl) return nullptr;
    // GameObject::Create loads a blank scene when there is none; the unnamed object made on the
    // way is left inactive.
    if (!Engine::Get().scene()) GameObject::Create("")->SetActive(false);  // makes the blank scene
    Scene* scene = Engine::Get().scene();
    // The copy wakes only once it stands where it was asked to, as an engine's instantiation does.
    scene->BeginBuild();
    GameObject* obj = tmpl();
    if (obj) {
        // Parented before posing, since the given position and rotation are world values.
        if (parent) obj->transform()->SetParent(parent, false);
        obj->transform()->SetPosition(position);
        obj->transform()->SetRotation(rotation);
    }
    // Reached for a null object too, so the build opened above is closed.
    scene->EndBuild();
    return obj;
}
