#pragma once
// Shared fixture: a blank engine, a fresh preference store in a temporary folder, captured log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
        Engine::Get().Reset();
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
        Engine::Get().Reset();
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
    // Registers and loads a scene built by f.
    template <typename F>
    void LoadScene(const std::string& name, F f) {
        Engine::Get().RegisterScene(name, f);
        Engine::Get().LoadSceneNow(name);
    }
    std::filesystem::path dir;
};
