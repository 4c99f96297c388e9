// Gold is earned by winning: every game the player wins and the won match pay, more in a
// tournament, nothing in training; each award is saved at once, and the match-over and win
// screens show what the match earned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/gold_awards.h"
#include "core/tournament_registry.h"
#include "customization/character_customization_registry.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "services/ask_for_review_ui.h"
#include "tests/committed_state.h"
#include "tests/match_support.h"
#include "ui/game_ui_manager.h"
#include "ui/match_over_ui.h"

class MatchGold : public MatchTest {
protected:
    void TearDown() override {
        AskForReviewUI::wonMatchSinceAsked = false;
        MatchTest::TearDown();
    }
    // Wins or loses one game from 0:0, four points straight.
    void Game(bool won) {
        Points(won, 3);
        Point(won);
        StepSeconds(2.1f);
    }
    static std::string Shown(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<Text>()->text : "(not shown)";
    }
};

TEST_F(MatchGold, WonGamesAndTheWonMatchPaySavedAtOnce) {
    struct Case {
        TennisGameMode mode;
        int stage;
        int perGame, forMatch;
    };
    const Case cases[] = {
        {TennisGameMode::QuickMatch, 0, 1, 3},
        {TennisGameMode::Tournament, 1, 2, 10},
        {TennisGameMode::Tournament, 3, 2, 10 + 25},  // the fourth match wins the tournament
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.mode) << " stage " << c.stage);
        ResetToLaunchState();
        GameModel::StartedFromGameScene = false;
        TournamentRegistry::SetTournamentInProgress(true);
        TournamentRegistry::SetCurrentStage(c.stage);
        GameModel::SetGold(4.5f);
        StartMatch(c.mode, 1, 2);  // a set of three games
        EXPECT_EQ(GoldAwards::EarnedThisMatch(), 0) << "a new match has earned nothing";
        Game(false);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 4.5f) << "a lost game pays nothing";
        Game(true);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 4.5f + c.perGame) << "in the store the moment the game is won";
        Game(true);
        Points(true, 3);
        Point(true);  // the match
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 4.5f + 3 * c.perGame + c.forMatch);
        EXPECT_EQ(GoldAwards::EarnedThisMatch(), 3 * c.perGame + c.forMatch);
        EXPECT_TRUE(AskForReviewUI::wonMatchSinceAsked) << "a won match is when a rating may be asked for";
        AskForReviewUI::wonMatchSinceAsked = false;
        StepSeconds(2.1f);
        Step(2);  // the match-over screen, or the win scene
        EXPECT_EQ(Shown("GoldEarned"), "+" + std::to_string(3 * c.perGame + c.forMatch) + " GOLD");
        Engine::Get().Reset();
    }
}

TEST_F(MatchGold, ALostMatchPaysItsWonGamesAndTrainingNothing) {
    GameModel::SetGold(0);
    StartMatch(TennisGameMode::QuickMatch, 1, 2);
    Game(true);
    for (int g = 0; g < 2; ++g) Game(false);
    Points(false, 3);
    Point(false);
    EXPECT_FLOAT_EQ(GameModel::Gold(), 1.0f);
    EXPECT_FALSE(AskForReviewUI::wonMatchSinceAsked) << "no rating asked for after a loss";
    StepSeconds(2.2f);
    EXPECT_TRUE(gm->_gameUIManager->_matchOverUI->gameObject()->activeSelf());
    EXPECT_EQ(Shown("GoldEarned"), "+1 GOLD");

    Engine::Get().Reset();
    GameModel::SetGold(0);
    StartMatch(TennisGameMode::Training, 1, 2);
    for (int i = 0; i < 6; ++i) Point(true);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(GameModel::Gold(), 0.0f);
}

TEST_F(MatchGold, OneWonShortSetPaysForAFirstItem) {
    // The least a won one-short-set quick match pays: every game of the set to love.
    GameModel::SetGold(0);
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    while (GameModel::TennisGameScoring->SetsPlayer1 == 0) {
        Points(true, 3);
        Point(true);
        if (GameModel::TennisGameScoring->SetsPlayer1 == 0) StepSeconds(2.1f);
    }
    CharacterCustomizationRegistry::Init();
    float cheapest = 1e9f;
    for (auto type : {CharacterCustomizationTypes::Hat, CharacterCustomizationTypes::Arms, CharacterCustomizationTypes::Racket,
                      CharacterCustomizationTypes::Legs})
        for (int i = 1; i < CharacterCustomizationRegistry::GetItemCount(type); ++i)
            cheapest = std::min(cheapest, CharacterCustomizationRegistry::GetItemInfo(type, i).Price);
    EXPECT_GE(GameModel::Gold(), cheapest);
    EXPECT_LT(GameModel::Gold(), 2 * cheapest + 10) << "and no more than a first item or two";
}

// A kill after any commit of a won tournament match, then a resume, must neither pay the match
// twice nor lose it: at every commit the match's gold and the stage it moves to are both in the
// file or both not.
TEST_F(MatchGold, EveryCommitOfAWonTournamentMatchHoldsItsGoldAndItsStageTogether) {
    struct Case {
        int stage;
        int paid;  // for the whole match: three games and the match
    };
    const Case cases[] = {
        {1, 3 * GoldAwards::TournamentGame + GoldAwards::TournamentMatchWin},
        {3, 3 * GoldAwards::TournamentGame + GoldAwards::TournamentMatchWin + GoldAwards::TournamentWin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage);
        ResetToLaunchState();
        GameModel::StartedFromGameScene = false;
        TournamentRegistry::SetTournamentInProgress(true);
        TournamentRegistry::SetCurrentStage(c.stage);
        GameModel::SetGold(4.5f);
        StartMatch(TennisGameMode::Tournament, 1, 2);
        CommitSnapshots commits(dir / "prefs.sqlite");
        Game(false);
        Game(true);
        Game(true);
        Points(true, 3);
        Point(true);  // the match
        ASSERT_FALSE(commits.snapshots.empty());
        int moved = 0;
        for (size_t k = 0; k < commits.snapshots.size(); ++k) {
            const auto& s = commits.snapshots[k];
            const double paid = CommitSnapshots::Value(s, "GOLD") - 4.5;
            const bool inProgress = CommitSnapshots::Value(s, "TOURNAMENT_IN_PROGRESS") == 1;
            const bool stageMoved = !inProgress || CommitSnapshots::Value(s, "CURRENT_STAGE") != c.stage;
            EXPECT_EQ(paid == c.paid, stageMoved) << "commit " << k << ": paid " << paid;
            EXPECT_LE(paid, c.paid) << "commit " << k;
            moved += stageMoved;
        }
        EXPECT_TRUE(moved) << "the match's end reached the file";
        const auto& last = commits.snapshots.back();
        if (c.stage == 3) {
            EXPECT_EQ(CommitSnapshots::Value(last, "TOURNAMENT_IN_PROGRESS"), 0) << "the tournament ended";
        } else {
            EXPECT_EQ(CommitSnapshots::Value(last, "CURRENT_STAGE"), c.stage + 1);
        }
        Engine::Get().Reset();
    }
}
