// The scoreboard's texts and serve marker, and the set panel's headings and columns.
#include <gtest/gtest.h>

#include "core/enemy_tennis_player_info.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui_manager.h"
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

TEST_F(Scoreboard, SetPanelHeadingsAndVisibleColumns) {
    struct Case {
        int setsCountMax;
        int recorded;
        const char* headings;
    } cases[] = {{2, 0, "1 2 3 "}, {2, 2, "1 2 3 "}, {1, 1, "1 "}, {3, 3, "1 2 3 "}};
    for (const auto& c : cases) {
        StartMatch(TennisGameMode::QuickMatch, c.setsCountMax, 6);
        for (int i = 0; i < c.recorded; ++i) GameModel::SetStatistics.emplace_back(6, i);
        gm->_gameUIManager->SetGamePausedUI();
        auto* panel = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->_textNumbers->text, c.headings);
        EXPECT_EQ(panel->_namePlayers->text, "Player1\n" + GameModel::OpponentInfo->Name);
        for (size_t i = 0; i < panel->_winsPlayer1.size(); ++i) {
            const bool shown = static_cast<int>(i) < c.recorded;
            EXPECT_EQ(panel->_winsPlayer1[i]->transform()->parent()->gameObject()->activeSelf(), shown) << i;
            EXPECT_EQ(panel->_winsPlayer2[i]->transform()->parent()->gameObject()->activeSelf(), shown) << i;
            if (shown) {
                EXPECT_EQ(panel->_winsPlayer1[i]->text, "6");
                EXPECT_EQ(panel->_winsPlayer2[i]->text, std::to_string(i));
            }
        }
        gm->OnButtonResume();
    }
}

TEST_F(Scoreboard, TrainingHidesTheSetPanel) {
    StartMatch(TennisGameMode::Training, 1, 1);
    gm->_gameUIManager->SetGamePausedUI();
    auto* panel = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}
