/*
 * Checks the settings and match state that GameModel holds for the whole program: stored
 * preferences and their defaults, the difficulty chosen from them or from the tournament stage,
 * and what StartGame renews or keeps. Preferences go through PlayerPrefs, while mode, stage and
 * score live in static state, so each case sets what it depends on or reads a default before
 * writing. The default checks need a store where those keys are not yet set.
 */
#include <gtest/gtest.h>

#include "core/game_model.h"
#include "core/tournament_registry.h"
#include "platform/player_prefs.h"
#include "tests/match_support.h"

using GameModelTest = MatchTest;

TEST_F(GameModelTest, BooleanPreferencesAreTrueOnlyForOne) {
    EXPECT_TRUE(GameModel::BirdEnabled());
    EXPECT_TRUE(GameModel::BallPassesThroughPlayer());
    EXPECT_TRUE(GameModel::ShopTutorialFinished());
    // Any stored value other than 1 reads as false, even 2, while the missing keys above read as
    // true.
    PlayerPrefs::SetInt("BIRD_ENABLED", 2);
    PlayerPrefs::SetInt("BALL_THROUGH_PLAYER", 0);
    PlayerPrefs::SetInt("SHOP_TUTORIAL_FINISHED", 1);
    EXPECT_FALSE(GameModel::BirdEnabled());
    EXPECT_FALSE(GameModel::BallPassesThroughPlayer());
    EXPECT_TRUE(GameModel::ShopTutorialFinished());
    GameModel::SetBirdEnabled(true);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("BIRD_ENABLED", -1), 1);
}

TEST_F(GameModelTest, PreferenceDefaults) {
    EXPECT_FLOAT_EQ(GameModel::Gold(), 0.0f);
    EXPECT_EQ(GameModel::BallTrail(), 0);
    EXPECT_EQ(GameModel::QuickMatchType(), 0);
    EXPECT_EQ(GameModel::PlayerName(), "Player1");
    GameModel::SetGold(12.75f);
    GameModel::SetPlayerName("Ana");
    EXPECT_FLOAT_EQ(GameModel::Gold(), 12.75f);
    EXPECT_EQ(GameModel::PlayerName(), "Ana");
}

TEST_F(GameModelTest, DifficultyByOrigin) {
    // 0.9 matches no other expected value, so a case that gives it must have read the preference.
    GameModel::SetDifficulty(0.9f);
    struct Case {
        bool fromGameScene;
        TennisGameMode mode;
        int stage;
        float expected;
    } cases[] = {
        {true, TennisGameMode::QuickMatch, 0, 0.5f}, {true, TennisGameMode::Tournament, 3, 0.5f},
        {true, TennisGameMode::Training, 0, 0.5f},   {false, TennisGameMode::QuickMatch, 0, 0.9f},
        {false, TennisGameMode::Training, 0, 0.9f},  {false, TennisGameMode::Tournament, 0, 0.4f},
        {false, TennisGameMode::Tournament, 1, 0.5f}, {false, TennisGameMode::Tournament, 3, 0.7f},
    };
    // Starting from the game scene gives 0.5 whatever the mode. Otherwise a tournament gives 0.4
    // plus 0.1 per stage, so stage 3 gives 0.7, and the other modes give the stored value.
    for (const auto& c : cases) {
        GameModel::StartedFromGameScene = c.fromGameScene;
        GameModel::TennisGameMode = c.mode;
        TournamentRegistry::SetCurrentStage(c.stage);
        EXPECT_NEAR(GameModel::Difficulty(), c.expected, 1e-6f) << static_cast<int>(c.mode) << " stage " << c.stage;
    }
    // The last case left StartedFromGameScene false, so this 0.5 is the default of the missing
    // preference.
    PlayerPrefs::DeleteKey("DIFFICULTY");
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    EXPECT_FLOAT_EQ(GameModel::Difficulty(), 0.5f);
}

TEST_F(GameModelTest, StartGameGivesAFreshRecordEachTimeAndKeepsTheMatchSettings) {
    GameModel::TennisGameMode = TennisGameMode::Tournament;
    GameModel::SetsCountMax = 2;
    GameModel::Player1Lost = true;
    GameModel::StartGame();
    GameModel::TennisGameScoring->AddPointPlayer1();
    GameModel::SetStatistics.emplace_back(6, 3);
    // Kept only to compare addresses; it must not be dereferenced after the next StartGame, which
    // replaces the record.
    TennisScore* first = GameModel::TennisGameScoring.get();
    GameModel::StartGame();
    EXPECT_NE(GameModel::TennisGameScoring.get(), first);
    EXPECT_EQ(GameModel::TennisGameScoring->PointsPlayer1, 0);
    EXPECT_TRUE(GameModel::SetStatistics.empty());
    EXPECT_FALSE(GameModel::Player1Lost);
    EXPECT_EQ(GameModel::TennisGameMode, TennisGameMode::Tournament);
    EXPECT_EQ(GameModel::SetsCountMax, 2);
}

TEST_F(GameModelTest, ScoreChangedRaiseLogsAndRunsWithNoSubscriber) {
    GameModel::OnTennisScoreChangeInvoke();
    EXPECT_EQ(Log::Count("OnTennisScoreChangeInvoke"), 1);
}
