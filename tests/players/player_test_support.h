#pragma once
// A match scene past its set-up with the player's figure serving, and helpers to steer and
// swing it the way the keys, the stick and the touch joystick do.
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/player_movement.h"
#include "players/figure_settings.h"
#include "tests/match_support.h"

class PlayerTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        player = GameModel::Player;
        ASSERT_NE(player, nullptr);
        movement = player->Movement;
        attack = player->PlayerAttack;
        anim = player->_animation;
        ball = TennisBall::Instance;
        court = TennisCourtVisuals::Instance;
        ASSERT_TRUE(movement && attack && anim && ball && court);
    }
    Transform* figure() { return player->transform(); }
    Vector3 Pos() { return figure()->position(); }
    // The ball at rest under the court, where a test puts it.
    void PutBall(Vector3 p) {
        ball->Reset();
        ball->transform()->SetParent(court->transform());
        ball->transform()->SetPosition(p);
    }
    // Steps exactly n physics steps (0.02 s frames).
    void PhysicsSteps(int n) { Step(n, 0.02f); }
    bool Playing(const std::string& clip) { return anim->IsPlaying(clip); }

    PlayerFigure* player = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerShots* attack = nullptr;
    Animation* anim = nullptr;
    TennisBall* ball = nullptr;
    TennisCourtVisuals* court = nullptr;
};
