#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "core/point_endings.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "core/tournament_registry.h"
#include "platform/input/input.h"
#include "platform/animation/animation.h"
#include "platform/ui/text.h"
#include "players/tennis_opponent_ai.h"
#include "players/tennis_training_machine.h"
#include "services/interstitial_integration.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"
#include "ui/game_ui.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/match_over_ui.h"
#include "ui/notification_ui.h"

class MatchFlowRules : public MatchTest {
protected:
    std::string Banner() { return NotificationUI::Instance->_scoreText->text; }
    int BannerSize() { return NotificationUI::Instance->_scoreText->fontSize; }
    Vector3 PlayerPos() { return GameModel::PlayerTransform->position(); }
    Vector3 At(const char* name) { return GameObject::Find(name)->transform()->position(); }
    bool Near(Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(MatchFlowRules, SetUpLogsCreatesActorsAndThePlayerServesFirstFromSideA) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    EXPECT_TRUE(Log::Contains("GameModel.TennisGameMode = QuickMatch"));
    EXPECT_TRUE(Log::Contains("Difficulty = 0.5"));
    EXPECT_TRUE(Log::Contains("Analytics event: Started Game Mode QuickMatch"));
    ASSERT_NE(GameModel::PlayerTransform, nullptr);
    ASSERT_NE(TennisOpponentAI::Instance, nullptr);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::PlayerServe);
    EXPECT_TRUE(Near(PlayerPos(), gm->_servePosA->transform()->position()));
    EXPECT_TRUE(gm->_servePosA->activeSelf());
    EXPECT_FALSE(gm->_servePosB->activeSelf());
    EXPECT_TRUE(Near(TennisOpponentAI::Instance->transform()->position(), At("OpponentServePosA")));
    EXPECT_NEAR(TennisOpponentAI::Instance->transform()->eulerAngles().y, 180.0f, 1e-3f);
    // The ball rests in the player's hand.
    EXPECT_EQ(TennisBall::Instance->transform()->parent()->name(), "BallHand");
    EXPECT_EQ(GameModel::CameraPivot, GameObject::Find("CameraPivot")->transform());
}

// The same framing in every mode and in a second match of the same run: the camera ends its
// opening move at the origin pose, the same offset from the figure, and then follows the figure.
TEST_F(MatchFlowRules, CameraOpeningMoveEndsAtTheOriginPoseInEveryModeAndMatch) {
    Vector3 firstOffset(0);
    bool haveFirst = false;
    for (TennisGameMode mode : {TennisGameMode::QuickMatch, TennisGameMode::Training, TennisGameMode::Tournament,
                                TennisGameMode::QuickMatch}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StartMatch(mode, 1, 4);
        EXPECT_TRUE(gm->bStartGame);
        StepSeconds(2.6f);
        EXPECT_FALSE(gm->bStartGame);
        EXPECT_TRUE(Near(gm->mainCamera->position(), gm->cameraOrigin->position()));
        const Vector3 offset = gm->mainCamera->position() - GameModel::PlayerTransform->position();
        if (haveFirst) {
            EXPECT_TRUE(Near(offset, firstOffset)) << "the figure framed as in the first match";
        }
        firstOffset = offset;
        haveFirst = true;
        // The rig follows the player.
        GameModel::PlayerTransform->SetPosition({3, 0, -10});
        Step(1);
        EXPECT_TRUE(Near(GameModel::CameraPivot->position(), {3, 0, -10}));
    }
}

// Who serves and from which side, before every serve of a best-of-three match of one-game sets:
// "P" or "O" for the server, "A" or "B" for the side the player stands on (the opponent stands
// diagonally across). Every game and every tie-break starts from side A and the sides then
// alternate point by point; the server changes game by game, and in a tie-break after its first
// point and then every two.
TEST_F(MatchFlowRules, EveryGameAndTieBreakStartsFromSideAAndTheServerFollowsTheRules) {
    StartMatch(TennisGameMode::QuickMatch, 2, 1);
    auto serve = [&] {
        std::string s = GameModel::TennisGameState == TennisGameState::PlayerServe     ? "P"
                        : GameModel::TennisGameState == TennisGameState::OpponentServe ? "O"
                                                                                        : "?";
        s += Near(PlayerPos(), gm->_servePosA->transform()->position())   ? "A"
             : Near(PlayerPos(), gm->_servePosB->transform()->position()) ? "B"
                                                                           : "?";
        // The player's serve marker shows where he serves from; none while he receives.
        const bool markerA = gm->_servePosA->activeSelf(), markerB = gm->_servePosB->activeSelf();
        if (markerA != (s == "PA") || markerB != (s == "PB")) s += "!marker";
        // The opponent aims diagonally: from side A into the player's side-A box, and so on.
        if (s[0] == 'O' && TennisOpponentAI::Instance->_serveTarget !=
                               (s[1] == 'A' ? gm->OpponentServeTargetB : gm->OpponentServeTargetA))
            s += "!target";
        return s;
    };
    const struct {
        const char* what;
        bool playerWins;
        int points;
        const char* serves;
    } stretches[] = {
        {"first set, game 1: the player serves", true, 4, "PA PB PA PB"},
        {"game 2: the opponent serves, from side A too", false, 4, "OA OB OA OB"},
        {"1-1: tie-break, the player first, then two each", true, 7, "PA OB OA PB PA OB OA"},
        {"second set, game 1: the player, from side A whatever the tie-break's length", true, 4, "PA PB PA PB"},
        {"game 2", false, 3, "OA OB OA"},
    };
    for (const auto& st : stretches) {
        std::string seen;
        for (int i = 0; i < st.points; ++i) {
            seen += (i ? " " : "") + serve();
            Points(st.playerWins, 1);
        }
        EXPECT_EQ(seen, st.serves) << st.what;
    }
    EXPECT_EQ(score().SetsPlayer1, 1);
    EXPECT_EQ(score().GamesPlayer1, 1);
    EXPECT_EQ(score().PointsPlayer2, 3);
}

TEST_F(MatchFlowRules, PointAnnouncementsAndScheduling) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Point(true);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver);
    EXPECT_EQ(Banner(), "15:0");
    EXPECT_EQ(BannerSize(), 60);
    EXPECT_TRUE(gm->IsInvoking(&MatchFlow::OnNextRound));
    EXPECT_TRUE(gm->IsInvoking(&MatchFlow::ShowAd));
    StepSeconds(2.1f);
    Points(false, 2);
    Point(false);
    EXPECT_EQ(Banner(), "15:40");
    StepSeconds(2.1f);
    Points(true, 2);  // 40:40
    EXPECT_EQ(Banner(), "Deuce!");
    Point(true);
    EXPECT_EQ(Banner(), "Player1's\nAdvantage");
    EXPECT_EQ(BannerSize(), 40);
    StepSeconds(2.1f);
    Point(true);  // game: the game announcement replaces the score
    EXPECT_EQ(Banner(), "Player1 Won\nthe Game!");
    EXPECT_EQ(BannerSize(), 30);
    EXPECT_TRUE(gm->IsInvoking(&MatchFlow::OnNextRound));
}

TEST_F(MatchFlowRules, TieBreakStartPointsAndSetRecording) {
    // Best of three, one-game sets: 1-1 in games starts a tie-break.
    StartMatch(TennisGameMode::QuickMatch, 2, 1);
    Points(true, 4);
    Points(false, 3);
    Point(false);
    EXPECT_EQ(Banner(), "Tie Break!");
    EXPECT_TRUE(score().TieBreak);
    StepSeconds(2.1f);
    Point(true);
    EXPECT_EQ(Banner(), "1:0");
    EXPECT_EQ(BannerSize(), 60);
    StepSeconds(2.1f);
    for (int i = 0; i < 5; ++i) Points(true, 1);
    Point(true);  // 7:0 wins the tie-break and the first set
    EXPECT_EQ(Banner(), "Player1 Won\nthe Set!");
    // Recorded for its winner, 2-1, with the tie-break's 7:0 kept beside it.
    ASSERT_EQ(GameModel::SetStatistics.size(), 1u);
    EXPECT_EQ(GameModel::SetStatistics[0].Player1WonGames, 2);
    EXPECT_EQ(GameModel::SetStatistics[0].Player2WonGames, 1);
    EXPECT_EQ(GameModel::SetStatistics[0].TieBreakPointsPlayer1, 7);
    EXPECT_EQ(GameModel::SetStatistics[0].TieBreakPointsPlayer2, 0);
    EXPECT_EQ(score().GamesPlayer1, 0);
    EXPECT_EQ(score().SetsPlayer1, 1);
    StepSeconds(2.1f);
    Points(true, 4);  // the next game's end clears the tie-break points, so a later one starts at 0
    EXPECT_EQ(score().TieBreakPointsPlayer1, 0);
}

TEST_F(MatchFlowRules, AMatchWonInATieBreakRecordsTheSetForItsWinnerInTheEvents) {
    const auto events = dir / "events.jsonl";
    ASSERT_TRUE(MatchRecorder::Open(events.string()));
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    Points(true, 4);
    Points(false, 4);  // 1-1: the tie-break
    ASSERT_TRUE(score().TieBreak);
    Points(true, 5);
    Points(false, 6);
    Point(false);  // 5:7
    MatchRecorder::Close();
    ASSERT_EQ(GameModel::SetStatistics.size(), 1u);
    const SetStatistic& set = GameModel::SetStatistics[0];
    EXPECT_EQ(set.Player1WonGames, 1);
    EXPECT_EQ(set.Player2WonGames, 2);
    EXPECT_EQ(set.TieBreakLoserPoints(), 5);
    std::ifstream in(events);
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("\"match_over\"") != std::string::npos) last = line;
    EXPECT_NE(last.find("\"winner\":\"opponent\",\"sets\":[0,1],\"set_games\":[[1,2]],\"set_tiebreaks\":[[5,7]]"),
              std::string::npos)
        << last;
    // The match figures go with it: 9 points to 11 here, every one of them on the record.
    ASSERT_EQ(PointEndings::MatchPoints().size(), 20u);
    EXPECT_NE(last.find("\"stats\":{\"player\":{\"points_won\":9,"), std::string::npos) << last;
    EXPECT_NE(last.find("\"opponent\":{\"points_won\":11,"), std::string::npos) << last;
}

TEST_F(MatchFlowRules, QuickMatchEndShowsTheMatchOverScreen) {
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    Points(true, 4);
    Points(true, 3);
    Point(true);  // 2-0 in games wins the one-game set and the match
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver);
    EXPECT_EQ(Banner(), "Player1 Won\nthe Match!");
    ASSERT_EQ(GameModel::SetStatistics.size(), 1u);
    EXPECT_EQ(GameModel::SetStatistics[0].Player1WonGames, 2);
    EXPECT_FALSE(gm->IsInvoking(&MatchFlow::OnNextRound));
    EXPECT_TRUE(gm->IsInvoking(&MatchFlow::ShowMatchOverUI));
    StepSeconds(2.1f);
    EXPECT_TRUE(gm->_gameUIManager->_matchOverUI->gameObject()->activeSelf());
    EXPECT_FALSE(gm->_gameUIManager->_gameUI->gameObject()->activeSelf());
}

TEST_F(MatchFlowRules, TournamentEndsByStage) {
    struct Case {
        int stage;
        bool win;
        const char* scene;
        const char* event;
        int stageAfter;
        bool inProgressAfter;
    } cases[] = {
        {0, true, "PlayerWinMatchAnimation", "Won Tournament Match", 1, true},
        {2, true, "PlayerWinMatchAnimation", "Won Tournament Match", 3, true},
        {3, true, "PlayerWinTournamentAnimation", "Won Tournament", 0, false},
        {1, false, "GameTennis", "Lost Tournament Match", 1, true},
    };
    for (const auto& c : cases) {
        ResetToLaunchState();
        GameModel::StartedFromGameScene = false;
        TournamentRegistry::SetTournamentInProgress(true);
        TournamentRegistry::SetCurrentStage(c.stage);
        Log::StartCapture();
        StartMatch(TennisGameMode::Tournament, 1, 1);
        const uint32_t seedPlayed = GameModel::MatchSeed;
        EXPECT_TRUE(Log::Contains("Difficulty = " + FormatFloat(0.4f + 0.1f * static_cast<float>(c.stage))));
        for (int g = 0; g < 2; ++g) {
            Points(c.win, 3);
            Point(c.win);
            if (g == 0) StepSeconds(2.1f);
        }
        EXPECT_EQ(Engine::Get().pendingScene(), c.scene) << c.stage;
        EXPECT_TRUE(Log::Contains(std::string("Analytics event: ") + c.event)) << c.stage;
        EXPECT_EQ(TournamentRegistry::CurrentStage(), c.stageAfter);
        EXPECT_EQ(TournamentRegistry::TournamentInProgress(), c.inProgressAfter);
        EXPECT_EQ(GameModel::LostTournamentMatch, !c.win);
        // The next match, the lost one again included, plays from a seed of its own.
        EXPECT_NE(GameModel::MatchSeed, seedPlayed) << c.stage;
        Step(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
    }
}

TEST_F(MatchFlowRules, LostTournamentMatchReplaysWithTheSlowFade) {
    GameModel::StartedFromGameScene = false;
    TournamentRegistry::SetTournamentInProgress(true);
    TournamentRegistry::SetCurrentStage(2);
    StartMatch(TennisGameMode::Tournament, 1, 1);
    Points(false, 7);
    Point(false);
    Step(1);  // the reload happens at the end of the frame
    StepSeconds(0.3f);
    ASSERT_NE(GameModel::GameUI, nullptr);
    Animation* fade = GameModel::GameUI->_fadeOutWhite;
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->IsPlaying("FadeFromWhite"));
    EXPECT_FLOAT_EQ(fade->GetState("FadeFromWhite")->speed, 0.15f);
    EXPECT_FALSE(GameModel::LostTournamentMatch);
    EXPECT_EQ(TournamentRegistry::CurrentStage(), 2);
    EXPECT_EQ(GameModel::TennisGameScoring->GamesPlayer2, 0);
    Points(true, 1);
    EXPECT_FLOAT_EQ(fade->GetState("FadeFromWhite")->speed, 1.0f);  // later points use the normal fade
}

TEST_F(MatchFlowRules, AdRequestsAreThrottledToOnePerThreeSecondsOfSceneTime) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Point(true);  // at 0.3 s: the ad step at 1.8 s is too early in the scene
    StepSeconds(2.1f);
    EXPECT_EQ(InterstitialIntegration::requestCount(), 0);
    Point(true);  // ad step at 3.9 s: accepted
    StepSeconds(2.1f);
    EXPECT_EQ(InterstitialIntegration::requestCount(), 1);
    Point(true);  // ad steps at 6.0 and 6.5 s: within 3 s of the last, dropped
    StepSeconds(0.5f);
    Point(false);
    StepSeconds(3.0f);
    EXPECT_EQ(InterstitialIntegration::requestCount(), 1);
    Point(true);  // at 9.5 s: accepted
    StepSeconds(2.0f);
    EXPECT_EQ(InterstitialIntegration::requestCount(), 2);
}

TEST_F(MatchFlowRules, BackKeyPausesAndHoldsEveryDelayedStep) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Point(true);
    Input::SetKey(KeyCode::Escape, true);
    Step(1);
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(gm->_gameUIManager->_gamePausedUI->gameObject()->activeSelf());
    EXPECT_FALSE(gm->_gameUIManager->_gameUI->gameObject()->activeSelf());
    StepSeconds(10.0f);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver);  // the next serve waits
    EXPECT_TRUE(gm->IsInvoking(&MatchFlow::OnNextRound));
    EXPECT_EQ(Log::Count("Analytics event: OnButtonPause"), 1);
    Input::SetKey(KeyCode::Escape, true);  // on the pause screen it resumes
    Step(1);
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_EQ(Log::Count("Analytics event: OnButtonResume"), 1);
    EXPECT_EQ(Log::Count("Analytics event: OnButtonPause"), 1) << "one press, one answer";
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(gm->_gameUIManager->_gameUI->gameObject()->activeSelf());
    StepSeconds(2.1f);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::PlayerServe);
}

// Once the match is decided there is nothing to pause: the back key leaves for the main menu,
// whether the match-over screen is up yet or not, and only once.
TEST_F(MatchFlowRules, AfterTheLastPointTheBackKeyLeadsToTheMainMenuNeverThePausePanel) {
    for (float after : {0.5f, 2.5f}) {  // before the match-over screen, and on it
        SCOPED_TRACE(after);
        ResetToLaunchState();
        Log::StartCapture();
        StartMatch(TennisGameMode::QuickMatch, 1, 1);
        ASSERT_NE(gm, nullptr);
        Points(true, 4);
        Points(true, 3);
        Point(true);  // 2-0 in games wins the one-game set and the match
        ASSERT_TRUE(gm->matchDecided());
        StepSeconds(after);
        EXPECT_EQ(gm->_gameUIManager->_matchOverUI->gameObject()->activeSelf(), after > 2.0f);
        for (int press = 0; press < 2; ++press) {
            Input::SetKey(KeyCode::Escape, true);
            Step(1);
            Input::SetKey(KeyCode::Escape, false);
            Step(1);
        }
        EXPECT_FALSE(gm->_gameUIManager->_gamePausedUI->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
        EXPECT_EQ(Log::Count("Analytics event: OnButtonPause"), 0);
        EXPECT_EQ(Log::Count("csGameManager GoToMainMenu"), 1);
        EXPECT_TRUE(GameModel::GameUI->_fadeOutWhite->IsPlaying("FadeToWhite"));
        StepSeconds(0.6f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    }
}

// A shot called out is a dead ball: the opponent, within reach of it, lets it go, the point stays
// over until it is counted 2 s later, and nothing else happens to the score.
TEST_F(MatchFlowRules, TheOpponentNeverStrikesABallCalledOut) {
    for (bool calledOut : {false, true}) {
        SCOPED_TRACE(calledOut);
        ResetToLaunchState();
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        ASSERT_NE(gm, nullptr);
        TennisOpponentAI* ai = TennisOpponentAI::Instance;
        TennisBall* ball = TennisBall::Instance;
        ball->Reset();
        ball->transform()->SetParent(TennisCourtVisuals::Instance->transform());
        ai->transform()->SetPosition({0, 0, 8.0f});
        ball->transform()->SetPosition({0, 0, 6.9f});  // within its reach
        GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
        GameModel::OnPlayerServeInvoke();  // the player's shot: the opponent runs to the ball
        if (calledOut) ball->OnBallOutPlayer1();
        const int hitsBefore = MatchRecorder::HitCount("opponent");
        bool leftRoundOver = false;
        for (int i = 0; i < 130; ++i) {
            Step(1);
            leftRoundOver |= GameModel::TennisGameState != TennisGameState::RoundOver;
        }
        EXPECT_EQ(MatchRecorder::HitCount("opponent") - hitsBefore, calledOut ? 0 : 1);
        EXPECT_EQ(leftRoundOver, !calledOut);
        if (calledOut) {
            EXPECT_EQ(score().PointsPlayer2, 1);  // the out call's point, once
            EXPECT_EQ(score().PointsPlayer1, 0);
        }
    }
}

TEST_F(MatchFlowRules, CourtInvasionIsJudgedOnlyInPointsThePlayerServed) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    GameModel::OnPlayerAttackInvoke();  // the player's serve swing
    EXPECT_EQ(gm->tennisMatchAction(), &MatchFlow::ActionBallFly);
    GameModel::PlayerTransform->SetPosition({0, 0, 1.0f});
    Step(1);
    EXPECT_EQ(score().PointsPlayer2, 1);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver);
    EXPECT_EQ(Banner(), "Court Invasion!");
    Step(5);
    EXPECT_EQ(score().PointsPlayer2, 1);  // once

    // The opponent's serve: crossing the net is not judged.
    StepSeconds(2.1f);
    Points(false, 3);  // game to the opponent; the opponent serves next
    ASSERT_EQ(GameModel::TennisGameState, TennisGameState::OpponentServe);
    GameModel::OnPlayerAttackInvoke();
    GameModel::PlayerTransform->SetPosition({0, 0, 2.0f});
    Step(5);
    EXPECT_EQ(score().PointsPlayer2, 0);
    EXPECT_EQ(score().GamesPlayer2, 1);
}

TEST_F(MatchFlowRules, GoingToTheMainMenuFadesToWhiteAndLeaves) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    gm->GoToMainMenu();
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver);
    EXPECT_TRUE(InterstitialIntegration::ReturnedFromGame);
    EXPECT_TRUE(GameModel::GameUI->_fadeOutWhite->IsPlaying("FadeToWhite"));
    EXPECT_TRUE(GameModel::GameUI->_fadeOutWhite->gameObject()->activeSelf());
    StepSeconds(0.6f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Log::Count("csGameManager GoToMainMenu"), 2);
}

TEST_F(MatchFlowRules, ReplayReloadsTheSceneWithAFreshScore) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Points(true, 2);
    gm->OnButtonReplayMatch();
    Step(1);
    StepSeconds(0.3f);
    EXPECT_EQ(GameModel::TennisGameScoring->PointsPlayer1, 0);
    EXPECT_EQ(GameModel::TennisGameMode, TennisGameMode::QuickMatch);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::PlayerServe);
}

TEST_F(MatchFlowRules, TrainingServesAgainAfterEveryPointAndKeepsNoScore) {
    StartMatch(TennisGameMode::Training, 1, 1);
    EXPECT_TRUE(Log::Contains("StartActionTrainingMachineServe"));
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::TrainingMachineServe);
    EXPECT_FALSE(gm->_gameUI->ScoreUI->activeSelf());
    ASSERT_NE(TennisTrainingMachine::Instance, nullptr);
    EXPECT_EQ(TennisTrainingMachine::Instance->_serveTarget, TennisCourtVisuals::Instance->OpponentNormalServeCenter);
    for (int i = 0; i < 9; ++i) Point(false);
    EXPECT_EQ(score().GamesPlayer2, 0);  // no decisions in training
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::TrainingMachineServe);
    EXPECT_FALSE(NotificationUI::Instance->_scoreUI->activeSelf());  // nothing announced

    // Crossing to the far half puts the player back on his own.
    GameModel::PlayerTransform->SetPosition({0, 0, 3.0f});
    Step(1);
    EXPECT_TRUE(Near(PlayerPos(), TennisCourtVisuals::Instance->OpponentNormalServeCenter->position()));

    // A ball that came to rest far from the centre is left lying as a free ball.
    Transform* ball = TennisBall::Instance->transform();
    ball->SetParent(TennisCourtVisuals::Instance->transform());
    ball->SetPosition({12, 0.3f, 14});
    Point(true);
    EXPECT_TRUE(Log::Contains("dist = "));
    GameObject* loose = GameObject::Find("TennisBallPhysics");
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(Near(loose->transform()->position(), {12, 0.3f, 14}));
    EXPECT_TRUE(Near(ball->localPosition(), {0, 200, 0}));
    EXPECT_NE(GameObject::Find("TennisBallPhysicsShadow"), nullptr);
}

TEST_F(MatchFlowRules, FlowSurvivesASceneWithoutItsOptionalReferences) {
    LoadScene("Bare", [] { GameObject::Create("GameManager")->AddComponent<MatchFlow>(); });
    StepSeconds(0.5f);
    ASSERT_NE(GameModel::GameManager, nullptr);
    for (int i = 0; i < 12; ++i) {
        Point(i % 3 != 0);
        StepSeconds(2.1f);
    }
    GameModel::GameManager->OnButtonPause();
    GameModel::GameManager->OnButtonResume();
    EXPECT_GT(GameModel::TennisGameScoring->GamesPlayer1 + GameModel::TennisGameScoring->SetsPlayer1, 0);
}
