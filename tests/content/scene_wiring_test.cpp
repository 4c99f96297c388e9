// Every scene the game ships builds and runs with everything wired: no guard on a reference the
// builder should have set, or an object its resources should make, is ever met.
#include <gtest/gtest.h>

#include "core/game_model.h"
#include "platform/wiring.h"
#include "tests/match_support.h"

namespace {
class SceneWiring : public MatchTest {
protected:
    // Runs a scene for a few seconds of play and returns the wiring lines it logged.
    std::vector<std::string> Run(const std::string& scene) {
        const int before = Wiring::ErrorCount();
        Log::StartCapture();
        EXPECT_TRUE(Engine::Get().LoadSceneNow(scene)) << scene;
        StepSeconds(4.0f);
        std::vector<std::string> lines;
        for (const std::string& l : Log::Captured())
            if (l.rfind("Wiring:", 0) == 0) lines.push_back(l);
        EXPECT_EQ(Wiring::ErrorCount(), before) << scene << " met a guard already reported earlier";
        return lines;
    }
};

TEST_F(SceneWiring, EveryShippedSceneBuildsWithNothingMissing) {
    const std::vector<std::string> names = Engine::Get().SceneNames();
    ASSERT_GT(names.size(), 8u);
    for (const std::string& name : names) {
        ResetToLaunchState();
        GameModel::TennisGameMode = TennisGameMode::QuickMatch;
        const std::vector<std::string> lines = Run(name);
        EXPECT_TRUE(lines.empty()) << name << ":\n" << testing::PrintToString(lines);
    }
}

TEST_F(SceneWiring, TheMatchSceneInEveryModeHasNothingMissing) {
    for (TennisGameMode mode : {TennisGameMode::QuickMatch, TennisGameMode::Training, TennisGameMode::Tournament}) {
        ResetToLaunchState();
        GameModel::TennisGameMode = mode;
        const std::vector<std::string> lines = Run("GameTennis");
        EXPECT_TRUE(lines.empty()) << ToString(mode) << ":\n" << testing::PrintToString(lines);
    }
}

TEST_F(SceneWiring, AMissingReferenceIsLoggedOnceWithItsSiteAndCountedEveryTime) {
    struct Probe {
        static int Use(const int* p) {
            REQUIRE_WIRED_V(p, "probe value", -1);
            return *p;
        }
    };
    const int before = Wiring::ErrorCount();
    Log::StartCapture();
    EXPECT_EQ(Probe::Use(nullptr), -1);
    EXPECT_EQ(Probe::Use(nullptr), -1);
    int v = 7;
    EXPECT_EQ(Probe::Use(&v), 7);
    EXPECT_EQ(Wiring::ErrorCount(), before + 2);
    EXPECT_EQ(Log::Count("Wiring: tests/content/scene_wiring_test.cpp:"), 1);
    EXPECT_EQ(Log::Count("Use: no probe value"), 1);
}
}  // namespace
