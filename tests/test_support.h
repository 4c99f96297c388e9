#pragma once
// Shared fixture: the process as a new launch has it (a blank engine, the registries as the
// game ships them, every process-wide value of the game at its start), a fresh preference store
// in a temporary folder, captured log. Ending a case puts the process back the same way, so the
// whole binary runs as one process in any order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/time.h"

// Stands in for a registered scene while it lives, then puts the real builder back, so the tests
// that follow in the same process load the real scene.
class SceneStandIn {
public:
    SceneStandIn(const std::string& name, Engine::SceneBuilder builder)
        : _name(name), _real(Engine::Get().sceneBuilder(name)) {
        Engine::Get().RegisterScene(name, std::move(builder));
    }
    ~SceneStandIn() {
        if (_real) Engine::Get().RegisterScene(_name, _real);
    }
    SceneStandIn(const SceneStandIn&) = delete;
    SceneStandIn& operator=(const SceneStandIn&) = delete;

private:
    std::string _name;
    Engine::SceneBuilder _real;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToLaunchState();
        Log::SetEcho(false);
        Log::StartCapture();
        dir = std::filesystem::temp_directory_path() /
              ("courtside-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
    }
    void TearDown() override {
        ResetToLaunchState();
        PlayerPrefs::Close();
        Log::StopCapture();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Steps the loop with a fixed frame time.
    void Step(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Engine::Get().Frame(dt);
    }
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        int n = static_cast<int>(seconds / dt + 0.5f);
        Step(n, dt);
    }
    // Registers and loads a scene of the test's own built by f. The name must be the test's own
    // too: the fixture's reset forgets it, but a real scene's name would hide the game's scene
    // for the rest of the case.
    template <typename F>
    void LoadScene(const std::string& name, F f) {
        ASSERT_FALSE(Engine::Get().IsShippedScene(name)) << "'" << name << "' is the game's scene; name the test's own";
        Engine::Get().RegisterScene(name, f);
        Engine::Get().LoadSceneNow(name);
    }
    std::filesystem::path dir;
};
