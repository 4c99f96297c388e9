/*
 * Plays matches frame by frame at 1/60 s of scene time and judges them by their results. The
 * fixture switches the bot on, and each test seeds the random draws before StartMatch loads the
 * scene, so the load and the play both draw from that seed. The tests then step the engine
 * themselves, reading MatchRecorder's counts for strokes and finished matches and GameModel for
 * the score. Every loop has a frame budget, so a match that never ends fails its test instead of
 * hanging it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/match_format.h"
#include "platform/random.h"
#include "players/autoplay_bot.h"
#include "players/stand_mark.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"

// Whole matches played by the autoplay bot on the headless backend.
class MatchSim : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        AutoplayBot::Enabled = true;
        GameModel::StartedFromGameScene = false;
    }
    // Plays until the match is over (or the scene-time budget runs out); true when it ended.
    bool PlayOut(float budgetSeconds) {
        // Counts from here, so a match finished earlier, such as the first seed's, is not taken
        // for this one.
        int before = MatchRecorder::MatchOverCount();
        for (int i = 0; i < static_cast<int>(budgetSeconds * 60.0f); ++i) {
            Engine::Get().Frame(1.0f / 60.0f);
            if (MatchRecorder::MatchOverCount() > before) return true;
        }
        return false;
    }
    static bool ValidSet(const SetStatistic& s, int M) {
        int a = s.Player1WonGames, b = s.Player2WonGames;
        // Straight, or through the tie-break at M all, which its winner takes M + 1 to M.
        if (s.WonInTieBreak()) return (a == M + 1 && b == M) || (b == M + 1 && a == M);
        // With M = 4, 5-3 passes, 5-4 passes only as a tie-break above, and 4-2 fails.
        return (a == M + 1 && b <= M - 1) || (b == M + 1 && a <= M - 1);
    }
};

struct FormatCase {
    QuickMatchType format;
    int sets, games;
};

// GoogleTest finds this by argument-dependent lookup and prints the case in words instead of raw
// bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << ToString(c.format) << " (" << c.sets << " sets to win, " << c.games << " games a set)";
}

class MatchSimFormat : public MatchSim, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(MatchSimFormat, EndsWithAWinnerAndSetsThatFollowTheSetRule) {
    const FormatCase& c = GetParam();
    for (uint32_t seed : {1u, 2u}) {
        Random::InitState(seed);
        MatchFormat::ApplyQuickMatch(c.format);
        GameModel::SetDifficulty(0.5f);
        // StartMatch writes the set and game limits itself, so the case's numbers hold whatever
        // the format applied before.
        StartMatch(TennisGameMode::QuickMatch, c.sets, c.games);
        ASSERT_TRUE(PlayOut(4000.0f)) << ToString(c.format) << " seed " << seed;
        const TennisScore& s = score();
        EXPECT_TRUE(s.SetsPlayer1 == c.sets || s.SetsPlayer2 == c.sets);
        // Only one side may reach the target: 2-1 passes, 2-2 does not.
        EXPECT_LT(std::min(s.SetsPlayer1, s.SetsPlayer2), c.sets);
        // One entry per set played, so 2-1 needs three.
        ASSERT_EQ(GameModel::SetStatistics.size(), static_cast<size_t>(s.SetsPlayer1 + s.SetsPlayer2));
        for (const SetStatistic& st : GameModel::SetStatistics)
            EXPECT_TRUE(ValidSet(st, c.games)) << st.Player1WonGames << "-" << st.Player2WonGames;
        // Both sides hit the ball: real rallies were played.
        EXPECT_GT(MatchRecorder::HitCount("player"), 0);
        EXPECT_GT(MatchRecorder::HitCount("opponent"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MatchSimFormat,
                         ::testing::Values(FormatCase{QuickMatchType::OneShortSet, 1, 4},
                                           FormatCase{QuickMatchType::ThreeShortSets, 2, 4},
                                           FormatCase{QuickMatchType::ThreeFullSets, 2, 6}),
                         [](const auto& p) { return std::string(ToString(p.param.format)); });

TEST_F(MatchSim, TrainingKeepsServingAndNeverScores) {
    Random::InitState(5);
    StartMatch(TennisGameMode::Training, 1, 1);
    int target = MatchRecorder::HitCount("machine") + 12;
    for (int i = 0; i < 60 * 400 && MatchRecorder::HitCount("machine") < target; ++i) Engine::Get().Frame(1.0f / 60.0f);
    EXPECT_GE(MatchRecorder::HitCount("machine"), target);
    EXPECT_EQ(score().GamesPlayer1 + score().GamesPlayer2 + score().SetsPlayer1 + score().SetsPlayer2, 0);
}

TEST_F(MatchSim, TheSameSeedGivesTheSameRecordByteForByte) {
    // The record opens before the scene loads, to catch events from the start, and closes before
    // the file is read back, so nothing is left unwritten.
    auto run = [&](const std::filesystem::path& file) {
        ResetToLaunchState();
        AutoplayBot::Enabled = true;
        GameModel::StartedFromGameScene = false;
        Random::InitState(3);
        MatchFormat::ApplyQuickMatch(QuickMatchType::OneShortSet);
        EXPECT_TRUE(MatchRecorder::Open(file.string()));
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        EXPECT_TRUE(PlayOut(3000.0f));
        MatchRecorder::Close();
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::string a = run(dir / "a.jsonl"), b = run(dir / "b.jsonl");
    // Two empty records would also be equal, hence the checks on content beside the comparison.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("\"type\":\"match_over\""), std::string::npos);
    EXPECT_NE(a.find("\"type\":\"hit\",\"by\":\"player\""), std::string::npos);
}

TEST_F(MatchSim, APlayerWhoStandsStillSeesTheMarkOnEveryReturnOfHisServe) {
    // The bot stands where it is and presses by the cue alone: each return of its serve still
    // shows where to stand, whether or not the ball comes its way.
    AutoplayBot::DefaultStyle = AutoplayBot::Style::StandStill;
    Random::InitState(4);
    GameModel::SetDifficulty(0.5f);
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    int returns = 0, marked = 0, watch = -1;
    bool served = false;
    int player = MatchRecorder::HitCount("player"), opponent = MatchRecorder::HitCount("opponent");
    // After the eighth return the loop runs on until its watch is settled.
    for (int i = 0; i < 60 * 600 && (returns < 8 || watch >= 0); ++i) {
        // Read before the frame, because the stroke itself may change the game state.
        const bool serving = GameModel::TennisGameState == TennisGameState::PlayerServe;
        Engine::Get().Frame(1.0f / 60.0f);
        // A later rally stroke clears the flag, so only the opponent's answer to a serve counts as
        // a return.
        if (MatchRecorder::HitCount("player") > player) served = serving;
        if (MatchRecorder::HitCount("opponent") > opponent && served) {
            served = false;
            ++returns;
            // The return's own frame is checked too: 3, 2, 1, 0 gives four looks before -1 ends
            // the watch unmarked.
            watch = 3;  // the mark is up within a few frames of the stroke
        }
        if (watch >= 0 && StandMark::Instance && StandMark::Instance->shown()) {
            ++marked;
            watch = -1;
        } else if (watch >= 0) {
            --watch;
        }
        player = MatchRecorder::HitCount("player");
        opponent = MatchRecorder::HitCount("opponent");
    }
    // The style is static and would outlive this test; it is restored before the assertion, which
    // may leave early.
    AutoplayBot::DefaultStyle = AutoplayBot::Style::Play;
    ASSERT_GE(returns, 4) << "the opponent returned the serve";
    EXPECT_EQ(marked, returns);
}
