#pragma once
// Object templates registered under a path ("TennisGame/Opponent"). A template is a builder that
// makes a fresh copy of the object tree in the current scene and returns its root.
#include <functional>
#include <map>
#include <string>

class GameObject;

using ObjectTemplate = std::function<GameObject*()>;

class Resources {
public:
    static void Register(const std::string& path, ObjectTemplate builder);
    static bool Has(const std::string& path);
    // The template at the path, or nullptr.
    static const ObjectTemplate* Load(const std::string& path);
    static void Clear();
    // The table as it stands becomes the one RestoreShipped puts back (see
    // Engine::KeepRegistriesAsShipped).
    static void KeepAsShipped();
    static void RestoreShipped();

private:
    static std::map<std::string, ObjectTemplate>& Table();
    static std::map<std::string, ObjectTemplate>& Shipped();
};
