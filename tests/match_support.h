#pragma once
// A headless "GameTennis" scene, set up and ready for its first serve.
#include "content/content.h"
#include "match/match_flow.h"
#include "core/game_model.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "tests/test_support.h"

class MatchTest : public EngineTest {
protected:
    // A fresh training scene from a seed, loaded with no frame run yet: the same seed gives the
    // same balls from the machine.
    static void LoadTraining(uint32_t seed) {
        Engine::Get().Reset();
        Input::Reset();
        Random::InitState(seed);
        GameModel::TennisGameState = TennisGameState::PlayerServe;
        GameModel::PlayerWasLastToServe = false;
        GameModel::Player1Lost = false;
        GameModel::TennisGameMode = TennisGameMode::Training;
        Engine::Get().LoadSceneNow("GameTennis");
    }
    // Loads the match scene and runs it past Init (0.2 s) and the first serve (0.01 s later).
    void StartMatch(TennisGameMode mode, int sets, int games) {
        GameModel::TennisGameMode = mode;
        GameModel::SetsCountMax = sets;
        GameModel::GamesInSetMax = games;
        Engine::Get().LoadSceneNow("GameTennis");
        StepSeconds(0.3f);
        gm = GameModel::GameManager;
        ASSERT_NE(gm, nullptr);
    }
    // Ends a point the way the ball does: the point goes on the record, then the event.
    void Point(bool player1Wins) {
        GameModel::Player1Lost = !player1Wins;
        if (player1Wins)
            GameModel::TennisGameScoring->AddPointPlayer1();
        else
            GameModel::TennisGameScoring->AddPointPlayer2();
        GameModel::OnTennisScoreChangeInvoke();
    }
    // Plays points and lets the next serve come round after each.
    void Points(bool player1Wins, int n) {
        for (int i = 0; i < n; ++i) {
            Point(player1Wins);
            StepSeconds(2.1f);
        }
    }
    TennisScore& score() { return *GameModel::TennisGameScoring; }
    MatchFlow* gm = nullptr;
};
