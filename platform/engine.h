#pragma once
// Owns the current scene, the scene and resource registries and the frame loop.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine_system.h"
#include "platform/scene.h"

class Engine {
public:
    using SceneBuilder = std::function<void()>;

    static Engine& Get();

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _scenes.count(name) != 0; }
    // The registered scenes' names, in order.
    std::vector<std::string> SceneNames() const;
    // The builder registered under this name (empty when none): tests that stand in for a
    // real scene put the real one back with it.
    SceneBuilder sceneBuilder(const std::string& name) const {
        auto it = _scenes.find(name);
        return it == _scenes.end() ? SceneBuilder() : it->second;
    }
    // One of the scenes registered before KeepRegistriesAsShipped: the game's own.
    bool IsShippedScene(const std::string& name) const { return _shippedScenes.count(name) != 0; }
    // Asks for a scene change; it happens at the end of the current frame (or at the next
    // Frame call when asked between frames). Returns false for an unknown scene.
    bool RequestScene(const std::string& name);
    // Loads a scene now, outside any frame (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    Scene* scene() { return _scene.get(); }
    const std::string& pendingScene() const { return _pendingScene; }

    // Systems take part in every frame, in the order they were added; not owned.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // One frame of the loop with this much real time elapsed.
    void Frame(float unscaledDeltaTime);
    void SendApplicationPause(bool paused);

    // Told of every scene change asked for, before it happens (the match record listens).
    std::function<void(const std::string&)> onSceneRequested;

    bool quitRequested = false;
    bool isEditor = false;  // development mode: the "inside the editor" branches

    // What is registered now (scenes and resources) becomes the registries' shipped state, the
    // one Reset puts back. The game's content calls it once everything is in, so a scene or a
    // template registered later (a test's own, a stand-in over a real one) ends with the next
    // Reset instead of outliving it.
    void KeepRegistriesAsShipped();

    // Back to a blank state, as a new launch that has registered its content: no scene, fresh
    // clock, the registries as shipped, no scene listener, the random source at its start seed,
    // no input held, every physics layer colliding, the screen at its start size. For tests and
    // shutdown.
    void Reset();

private:
    Engine() = default;
    void SwitchScene();

    std::map<std::string, SceneBuilder> _scenes;
    std::map<std::string, SceneBuilder> _shippedScenes;
    std::unique_ptr<Scene> _scene;
    std::string _pendingScene;
    std::vector<EngineSystem*> _systems;
    float _physicsAccumulator = 0.0f;
};

// The scene facilities in the shape game code uses them.
class SceneManager {
public:
    static void LoadScene(const std::string& name) { Engine::Get().RequestScene(name); }
    static void ReloadCurrent();
    static std::string ActiveSceneName();
};

class Application {
public:
    // A desktop build (a window that can be closed), not a phone's or a browser's.
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    static constexpr bool isDesktop = false;
#else
    static constexpr bool isDesktop = true;
#endif
    // A browser's page is left by the browser: quitting would only leave a dead page.
#ifdef __EMSCRIPTEN__
    static constexpr bool canQuit = false;
#else
    static constexpr bool canQuit = true;
#endif
    static void Quit() { Engine::Get().quitRequested = true; }
    static bool isEditor() { return Engine::Get().isEditor; }
    static inline std::string identifier = "com.courtside.tennis";
    // The folder of the game's saved data (the preference store, captures).
    static inline std::string dataPath;
    // False in a headless run of the game, where no frame is ever drawn: work whose only use is
    // to be seen (particles, a racket's ribbon) may be left undone. Tests keep it true, so they
    // see it all.
    static inline bool drawsFrames = true;
};
