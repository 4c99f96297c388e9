// Every scene the game ships builds and runs with everything wired: no guard on a reference the
// builder should have set, or an object its resources should make, is ever met.
#include <gtest/gtest.h>

#include "core/game_model.h"
#include "core/tournament_registry.h"
#include "platform/wiring.h"
#include "players/autoplay_bot.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"

namespace {
class SceneWiring : public MatchTest {
protected:
    // Runs a scene for some seconds of play and returns the wiring lines it logged.
    std::vector<std::string> Run(const std::string& scene, float seconds = 4.0f) {
        const int before = Wiring::ErrorCount();
        Log::StartCapture();
        EXPECT_TRUE(Engine::Get().LoadSceneNow(scene)) << scene;
        StepSeconds(seconds);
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

// The match scene in each mode, played by the bot long enough for serves, rallies, point ends and
// next serves: the guards on those paths run, not only the ones met while the scene is built.
struct PlayedMode {
    TennisGameMode mode;
    const char* otherHitter;
};
void PrintTo(const PlayedMode& c, std::ostream* os) { *os << ToString(c.mode); }

class SceneWiringInPlay : public SceneWiring, public ::testing::WithParamInterface<PlayedMode> {};

TEST_P(SceneWiringInPlay, AMatchPlayedForAWhileHasNothingMissing) {
    const PlayedMode& c = GetParam();
    ResetToLaunchState();
    AutoplayBot::Enabled = true;
    GameModel::TennisGameMode = c.mode;
    if (c.mode == TennisGameMode::Tournament) {
        TournamentRegistry::InitTournament();
        TournamentRegistry::SetCurrentStage(0);
    }
    const std::vector<std::string> lines = Run("GameTennis", 40.0f);
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    // Both sides struck the ball: the paths of a rally were taken, not only the scene's start.
    EXPECT_GT(MatchRecorder::HitCount("player"), 0);
    EXPECT_GT(MatchRecorder::HitCount(c.otherHitter), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, SceneWiringInPlay,
                         ::testing::Values(PlayedMode{TennisGameMode::QuickMatch, "opponent"},
                                           PlayedMode{TennisGameMode::Training, "machine"},
                                           PlayedMode{TennisGameMode::Tournament, "opponent"}),
                         [](const testing::TestParamInfo<PlayedMode>& p) { return ToString(p.param.mode); });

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
