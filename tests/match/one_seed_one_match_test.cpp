// A seed plays one match wherever it is played: twice in one process, by the game binary in a
// process of its own, and again through REPLAY. Whatever ran before in the process (an earlier
// match, first-time set-ups, the scenery's draws) must not shift the match's draws.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/sounds/sound_synth.h"
#include "core/game_model.h"
#include "frontend/match_setup.h"
#include "match/match_flow.h"
#include "platform/audio/audio_system.h"
#include "players/autoplay_bot.h"
#include "services/match_recorder.h"
#include "tests/file_support.h"
#include "tests/test_support.h"

namespace {
// The record up to its match-over line: what follows depends only on how long a run lingers.
std::string UpToMatchOver(const std::string& events) {
    const size_t at = events.find("\"type\":\"match_over\"");
    return at == std::string::npos ? events : events.substr(0, events.find('\n', at) + 1);
}
}  // namespace

class OneSeedOneMatch : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::Get().ForceSilent();
        Application::drawsFrames = false;  // as the headless game runs
        SoundSynth::lengthsOnly = true;
    }
    // As `courtside --headless --autoplay --mode quick --seed N --events FILE` sets up and plays.
    void SetUpSeededMatch(uint32_t seed, const std::filesystem::path& events) {
        Engine::Get().Reset();
        AutoplayBot::Enabled = true;
        GameModel::StartedFromGameScene = false;
        GameModel::SetDifficulty(0.5f);
        MatchSetup::SeededQuickMatch(QuickMatchType::OneShortSet, seed);
        ASSERT_TRUE(MatchRecorder::Open(events.string()));
        Engine::Get().onSceneRequested = [](const std::string& name) { MatchRecorder::Scene(name); };
        Engine::Get().RequestScene("GameTennis");
    }
    // Frames until the next match over; true when it came.
    bool PlayToMatchOver() {
        const int over = MatchRecorder::MatchOverCount();
        for (int i = 0; i < 60 * 3600; ++i) {
            Engine::Get().Frame(1.0f / 60.0f);
            if (MatchRecorder::MatchOverCount() > over) return true;
        }
        return false;
    }
    std::string PlaySeed(uint32_t seed, const std::string& name) {
        const auto file = dir / name;
        SetUpSeededMatch(seed, file);
        EXPECT_TRUE(PlayToMatchOver()) << "seed " << seed;
        MatchRecorder::Close();
        return UpToMatchOver(Slurp(file));
    }
    std::string GameBinaryEvents(uint32_t seed) {
        const auto file = dir / ("binary-" + std::to_string(seed) + ".jsonl");
        const std::string cmd = std::string(COURTSIDE_GAME_BINARY) +
                                " --headless --mode quick --format one-short-set --autoplay --seed " +
                                std::to_string(seed) + " --events '" + file.string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return UpToMatchOver(Slurp(file));
    }
};

TEST_F(OneSeedOneMatch, TwiceInOneProcessAndInTheGameBinaryTheEventsAgreeByteForByte) {
    for (uint32_t seed : {5u, 6u}) {
        const std::string first = PlaySeed(seed, "first.jsonl"), second = PlaySeed(seed, "second.jsonl");
        ASSERT_NE(first.find("\"type\":\"match_over\""), std::string::npos) << first;
        EXPECT_EQ(first, second) << "seed " << seed << " played twice in one process";
        EXPECT_EQ(first, GameBinaryEvents(seed)) << "seed " << seed << " in the game binary";
    }
    // Another seed is another match.
    EXPECT_NE(PlaySeed(5, "five.jsonl"), PlaySeed(6, "six.jsonl"));
}

TEST_F(OneSeedOneMatch, ReplayPlaysTheSameMatchAgainBeforeAFreshBackground) {
    const auto firstFile = dir / "first.jsonl", replayFile = dir / "replay.jsonl";
    SetUpSeededMatch(7, firstFile);
    ASSERT_TRUE(PlayToMatchOver());
    MatchRecorder::Close();
    ASSERT_TRUE(MatchRecorder::Open(replayFile.string()));
    ASSERT_NE(GameModel::GameManager, nullptr);
    GameModel::GameManager->OnButtonReplayMatch();
    ASSERT_TRUE(PlayToMatchOver());
    MatchRecorder::Close();
    // The replay's scene line is stamped with the old scene's time; the rest must agree.
    auto withoutSceneLines = [](std::string s) {
        for (size_t at; (at = s.find("\"type\":\"scene\"")) != std::string::npos;) {
            const size_t begin = s.rfind('\n', at), end = s.find('\n', at);
            s.erase(begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1) + 1);
        }
        return s;
    };
    const std::string first = withoutSceneLines(UpToMatchOver(Slurp(firstFile)));
    const std::string replay = withoutSceneLines(UpToMatchOver(Slurp(replayFile)));
    ASSERT_NE(first.find("\"type\":\"hit\""), std::string::npos);
    EXPECT_EQ(first, replay);
}
