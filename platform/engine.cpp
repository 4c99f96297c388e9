#include "platform/engine.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/render/screen.h"
#include "platform/resources.h"
#include "platform/time.h"

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _scenes) names.push_back(name);
    return names;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _scenes[name] = std::move(builder); }

bool Engine::RequestScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Write("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    _pendingScene = name;
    if (onSceneRequested) onSceneRequested(name);
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!RequestScene(name)) return false;
    SwitchScene();
    return true;
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    _systems.erase(std::remove(_systems.begin(), _systems.end(), system), _systems.end());
}

void Engine::SwitchScene() {
    std::string name = std::move(_pendingScene);
    _pendingScene.clear();
    if (_scene) {
        for (auto* s : _systems) s->OnSceneUnloading();
        _scene.reset();  // ends every object and every pending call of the old scene
    }
    Time::timeSinceLevelLoad = 0.0f;
    _physicsAccumulator = 0.0f;
    _scene = std::make_unique<Scene>(name);
    _scene->BeginBuild();
    _scenes[name]();
    _scene->EndBuild();
    for (auto* s : _systems) s->OnSceneLoaded();
}

// The frame, in order:
//   physics steps (fixed 0.02 s of scaled time: Start of new components, FixedUpdate, simulate
//   and contact callbacks) -> input -> Start, Update -> due delayed calls -> animation ->
//   LateUpdate -> render -> end-of-frame destruction -> scene change, if one was asked for.
// Frame time is clamped so a stall never turns into a jump, and the physics step count is
// derived here and nowhere else.
void Engine::Frame(float unscaledDeltaTime) {
    if (!_pendingScene.empty() && !_scene) SwitchScene();
    if (!_scene) return;
    float dt = std::clamp(unscaledDeltaTime, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::timeSinceLevelLoad += Time::deltaTime;
    ++Time::frameCount;

    Scene& s = *_scene;
    _physicsAccumulator += Time::deltaTime;
    const float step = Time::fixedDeltaTime;
    // A hair of tolerance so that 0.02 s frames give exactly one step each despite rounding.
    while (step > 0 && _physicsAccumulator >= step - 1e-6f) {
        _physicsAccumulator -= step;
        s.RunStarts();
        s.RunFixedUpdate();
        for (auto* sys : _systems) sys->OnPhysicsStep(step);
    }
    if (_physicsAccumulator < 0) _physicsAccumulator = 0;

    for (auto* sys : _systems) sys->OnInput();
    s.RunStarts();
    s.RunUpdate();
    s.RunInvokes(Time::timeSinceLevelLoad);
    for (auto* sys : _systems) sys->OnAnimate(Time::deltaTime);
    s.RunLateUpdate();
    for (auto* sys : _systems) sys->OnRender();
    s.FlushDestroyed();
    Input::BeginFrame();  // a press lasts exactly the frame it was seen in
    if (!_pendingScene.empty()) SwitchScene();
}

void Engine::SendApplicationPause(bool paused) {
    if (_scene) _scene->SendApplicationPause(paused);
}

void Engine::KeepRegistriesAsShipped() {
    _shippedScenes = _scenes;
    Resources::KeepAsShipped();
}

void Engine::Reset() {
    if (_scene) {
        for (auto* s : _systems) s->OnSceneUnloading();
        _scene.reset();
    }
    _pendingScene.clear();
    _physicsAccumulator = 0.0f;
    _scenes = _shippedScenes;
    Resources::RestoreShipped();
    onSceneRequested = nullptr;
    quitRequested = false;
    isEditor = false;
    Random::InitState(Random::kStartSeed);
    Input::Reset();
    Physics::ResetLayerCollisions();
    Screen::Reset(Screen::kStartWidth, Screen::kStartHeight);
    Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
    Time::time = Time::unscaledTime = Time::timeSinceLevelLoad = 0.0f;
    Time::timeScale = 1.0f;
    Time::fixedDeltaTime = Time::kStartFixedDeltaTime;
    Time::frameCount = 0;
}

void SceneManager::ReloadCurrent() {
    Engine& e = Engine::Get();
    if (e.scene()) e.RequestScene(e.scene()->name());
}

std::string SceneManager::ActiveSceneName() {
    Engine& e = Engine::Get();
    return e.scene() ? e.scene()->name() : std::string();
}
