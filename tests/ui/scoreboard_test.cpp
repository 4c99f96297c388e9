// The scoreboard's texts and serve marker, and the set panel's headings and columns.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "core/enemy_tennis_player_info.h"
#include "core/tournament_registry.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "uikit/hud_palette.h"
#include "tests/ui/ui_test_support.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/match_over_ui.h"
#include "ui/match_statistics_visuals.h"
#include "ui/tennis_score_ui.h"

class Scoreboard : public HudTest {
protected:
    TennisScoreUI* Board() { return GameObject::Find("ScoreUI")->GetComponent<TennisScoreUI>(); }
};

TEST_F(Scoreboard, ServeMarkerFollowsTheGamesParity) {
    StartMatch(TennisGameMode::QuickMatch, 2, 6);
    TennisScoreUI* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->_namePlayer1->text, "Player1");
    EXPECT_EQ(board->_namePlayer2->text, GameModel::OpponentInfo->Name);
    struct Case {
        int gamesCount;
        bool tieBreak;
        bool opponentServes;
    } cases[] = {{0, false, false}, {1, false, true}, {2, false, false}, {5, false, true}, {12, true, false}, {13, true, true}};
    for (const auto& c : cases) {
        score().GamesCount = c.gamesCount;
        score().TieBreak = c.tieBreak;
        GameModel::OnTennisScoreChangeInvoke();  // the scoreboard redraws on the event
        EXPECT_EQ(board->_arrowPlayer2Serve->activeSelf(), c.opponentServes) << c.gamesCount;
        EXPECT_EQ(board->_arrowPlayer1Serve->activeSelf(), !c.opponentServes) << c.gamesCount;
    }
}

// In a tie-break the serve changes after the first point and then every two: the ball follows
// it, between points (the next point's server) and during each point (its own server), and
// comes back to the games' parity once the tie-break is over.
TEST_F(Scoreboard, InATieBreakTheServeBallShowsWhoServesTheNextPoint) {
    StartMatch(TennisGameMode::QuickMatch, 2, 1);
    TennisScoreUI* board = Board();
    ASSERT_NE(board, nullptr);
    auto ballOnPlayer = [&] {
        EXPECT_NE(board->_arrowPlayer1Serve->activeSelf(), board->_arrowPlayer2Serve->activeSelf());
        return board->_arrowPlayer1Serve->activeSelf();
    };
    Points(true, 4);
    Points(false, 4);  // 1-1: the tie-break; the player serves its first point
    ASSERT_TRUE(score().TieBreak);
    // Who serves tie-break points 1 to 7: P, O, O, P, P, O, O.
    const bool servers[] = {true, false, false, true, true, false, false};
    for (int point = 0; point < 7; ++point) {
        EXPECT_EQ(GameModel::TennisGameState,
                  servers[point] ? TennisGameState::PlayerServe : TennisGameState::OpponentServe)
            << "point " << point + 1;
        board->UpdateScore();  // as after a pause, mid-point
        EXPECT_EQ(ballOnPlayer(), servers[point]) << "during tie-break point " << point + 1;
        Point(point % 2 == 0);  // alternate winners: the tie-break goes on
        ASSERT_TRUE(score().TieBreak);
        if (point + 1 < 7) {
            EXPECT_EQ(ballOnPlayer(), servers[point + 1]) << "after tie-break point " << point + 1;
        }
        StepSeconds(2.1f);
    }
    // 4:3 so far; the player takes the next three and the set (second set: the player serves).
    Points(true, 2);
    Point(true);
    ASSERT_FALSE(score().TieBreak);
    EXPECT_TRUE(ballOnPlayer());
}

TEST_F(Scoreboard, PointsGamesAndSetsAndTieBreakPointsAsNumbers) {
    StartMatch(TennisGameMode::QuickMatch, 2, 6);
    TennisScoreUI* board = Board();
    score().PointsPlayer1 = 4;
    score().PointsPlayer2 = 3;
    score().GamesPlayer1 = 5;
    score().SetsPlayer2 = 1;
    board->UpdateScore();
    EXPECT_EQ(board->_pointsPlayer1->text, "AD");
    EXPECT_EQ(board->_pointsPlayer2->text, "-");
    EXPECT_EQ(board->_gamesPlayer1->text, "5");
    EXPECT_EQ(board->_setsPlayer2->text, "1");
    score().TieBreak = true;
    score().TieBreakPointsPlayer1 = 6;
    score().TieBreakPointsPlayer2 = 11;
    board->UpdateScore();
    EXPECT_EQ(board->_pointsPlayer1->text, "6");
    EXPECT_EQ(board->_pointsPlayer2->text, "11");
}

// The games of every set shown, as "g1-g2" per visible column, left to right; a shown small
// tie-break figure follows its side's games in brackets: "2(5)-1" or "1-2(5)".
std::string SetTable(const MatchStatisticsVisuals* panel) {
    auto small = [](const std::vector<Text*>& figures, size_t i) {
        const Text* f = i < figures.size() ? figures[i] : nullptr;
        return f && f->gameObject()->activeInHierarchy() ? "(" + f->text + ")" : std::string();
    };
    std::string t;
    for (size_t i = 0; i < panel->_winsPlayer1.size(); ++i) {
        const bool p1 = panel->_winsPlayer1[i]->transform()->parent()->gameObject()->activeSelf();
        const bool p2 = panel->_winsPlayer2[i]->transform()->parent()->gameObject()->activeSelf();
        if (p1 != p2) return "cells of set " + std::to_string(i + 1) + " shown apart";
        if (p1)
            t += (t.empty() ? "" : " ") + panel->_winsPlayer1[i]->text + small(panel->_tieBreakPlayer1, i) + "-" +
                 panel->_winsPlayer2[i]->text + small(panel->_tieBreakPlayer2, i);
    }
    return t;
}

// Mid-match the pause screen's table holds the finished sets and the set being played, in a
// quick match and in a tournament alike.
TEST_F(Scoreboard, PauseTableShowsTheFinishedSetsAndTheRunningOne) {
    struct Step {
        int playerGames, opponentGames;  // games won before this pause, the player's first
        const char* table;
    };
    const struct Case {
        TennisGameMode mode;
        int setsCountMax, gamesInSetMax;
        const char* headings;
        std::vector<Step> steps;
    } cases[] = {
        {TennisGameMode::QuickMatch, 2, 1, "1 2 3 ", {{0, 0, "0-0"}, {1, 0, "1-0"}, {1, 0, "2-0 0-0"}, {0, 1, "2-0 0-1"}}},
        {TennisGameMode::Tournament, 2, 6, "1 2 3 ", {{0, 0, "0-0"}, {0, 2, "0-2"}, {7, 0, "7-2 0-0"}, {1, 0, "7-2 1-0"}}},
        {TennisGameMode::QuickMatch, 1, 1, "1 ", {{1, 1, "1-1"}}},  // in the tie-break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.setsCountMax);
        ResetToLaunchState();
        if (c.mode == TennisGameMode::Tournament) {
            // As the tree scene leaves it: the stage's opponent drawn, best of three full sets.
            GameModel::StartedFromGameScene = false;
            TournamentRegistry::SetTournamentInProgress(false);
            TournamentRegistry::InitTournament();
            TournamentRegistry::SetCurrentOpponent();
        }
        StartMatch(c.mode, c.setsCountMax, c.gamesInSetMax);
        ASSERT_NE(gm, nullptr);
        for (const Step& st : c.steps) {
            for (int g = 0; g < st.playerGames; ++g) Points(true, 4);
            for (int g = 0; g < st.opponentGames; ++g) Points(false, 4);
            gm->OnButtonPause();
            auto* panel = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->_textNumbers->text, c.headings);
            EXPECT_EQ(panel->_namePlayers->text, "Player1\n" + GameModel::OpponentInfo->Name);
            EXPECT_EQ(SetTable(panel), st.table);
            gm->OnButtonResume();
        }
    }
}

// The match-over screen names the winner with the sets each side took, in the winner's colour,
// above the games of every set; the finished match has no running set.
TEST_F(Scoreboard, MatchOverScreenNamesTheWinnerAndShowsEverySet) {
    const struct {
        std::vector<bool> games;  // winner of each game, true for the player
        const char* line;
        bool won;
        const char* table;
    } cases[] = {
        {{true, true, true, true}, "Player1 won the match, 2-0", true, "2-0 2-0"},
        {{true, true, false, false, false, false}, "Nadia won the match, 2-1", false, "2-0 0-2 0-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ResetToLaunchState();
        GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>("Nadia");
        StartMatch(TennisGameMode::QuickMatch, 2, 1);
        ASSERT_NE(gm, nullptr);
        for (bool g : c.games) Points(g, 4);
        StepSeconds(0.5f);  // the screen comes 2 s after the last point
        MatchOverUI* over = gm->_gameUIManager->_matchOverUI;
        ASSERT_TRUE(over->gameObject()->activeSelf());
        ASSERT_NE(over->_winnerText, nullptr);
        EXPECT_EQ(over->_winnerText->text, c.line);
        EXPECT_TRUE(over->_winnerText->gameObject()->activeInHierarchy());
        EXPECT_EQ(over->_winnerText->color, c.won ? HudPalette::Won : HudPalette::Lost);
        auto* panel = over->GetComponentInChildren<MatchStatisticsVisuals>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(SetTable(panel), c.table);
    }
}

// A set won in a tie-break reads 2-1 for its winner (one-game sets), with the loser's tie-break
// points small beside the loser's games; sets without one show no small figure.
TEST_F(Scoreboard, TieBreakSetsShowTheLosersTieBreakPointsSmallBesideTheirGames) {
    GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>("Nadia");
    StartMatch(TennisGameMode::QuickMatch, 2, 1);
    Points(true, 4);
    Points(false, 4);  // 1-1: tie-break
    Points(true, 5);
    Points(false, 5);
    Points(true, 2);  // 7:5 to the player
    gm->OnButtonPause();
    auto* paused = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>();
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(SetTable(paused), "2-1(5) 0-0");
    gm->OnButtonResume();
    Points(false, 8);  // 0-2 in the second set
    Points(true, 4);
    Points(false, 4);  // 1-1 in the third: tie-break
    Points(false, 6);
    Points(true, 3);
    Point(false);  // 3:7 to the opponent: the match
    StepSeconds(2.1f);
    MatchOverUI* over = gm->_gameUIManager->_matchOverUI;
    ASSERT_TRUE(over->gameObject()->activeSelf());
    auto* panel = over->GetComponentInChildren<MatchStatisticsVisuals>();
    EXPECT_EQ(SetTable(panel), "2-1(5) 0-2 1(3)-2");
}

TEST_F(Scoreboard, PauseTableShowsThePointsOfTheGameInPlay) {
    struct Case {
        int player, opponent;  // points won in the game, in turn from love
        const char* line;
    };
    const Case cases[] = {{0, 0, "POINTS 0 - 0"}, {1, 2, "POINTS 15 - 30"}, {3, 3, "POINTS 40 - 40"}, {4, 3, "POINTS AD - 40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        for (int i = 0; i < std::max(c.player, c.opponent); ++i) {
            if (i < c.player && i < 3) Point(true);
            if (i < c.opponent) Point(false);
        }
        if (c.player == 4) Point(true);
        gm->OnButtonPause();
        auto* panel = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->_textPoints, nullptr);
        EXPECT_TRUE(panel->_textPoints->gameObject()->activeSelf());
        EXPECT_EQ(panel->_textPoints->text, c.line);
        gm->OnButtonResume();
    }
}

TEST_F(Scoreboard, TrainingHidesTheSetPanel) {
    StartMatch(TennisGameMode::Training, 1, 1);
    gm->_gameUIManager->SetGamePausedUI();
    auto* panel = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // ...and the pause panel is no taller than its title and buttons need.
    const RectTransform* pause = gm->_gameUIManager->_gamePausedUI->transform()->Find("Panel")->gameObject()->GetComponent<RectTransform>();
    EXPECT_LE(pause->sizeDelta.y, 400.0f);
}
