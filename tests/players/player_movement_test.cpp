/*
 * Checks how the player's figure runs, turns and changes clips. A test sets keys, the stick or the
 * touch axes, advances physics steps or frames, and compares position, yaw or the playing clip
 * with numbers worked out from the run speed of 6 and the turn speed of 1000 degrees a second.
 * Input is global and stays as set until it is changed or reset, so a key has to be released, or
 * the input reset, before a stop can be seen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/players/player_test_support.h"

class PlayerMovementRules : public PlayerTest {};

TEST_F(PlayerMovementRules, EveryDirectionAndDeflectionRunsAtSixUnitsASecond) {
    struct Case {
        float h, v;
        bool touch;
    };
    // Speed does not depend on deflection: -0.05 on the touch axis covers the same 3 units in half
    // a second as a full push. A diagonal is normalised, so (1, 1) gives about 2.12 on each axis
    // and not 3.
    const Case cases[] = {{1, 0, false}, {0, 1, false}, {1, 1, false}, {-1, -1, false},
                          {0.2f, -0.3f, true}, {-0.05f, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "h=" << c.h << " v=" << c.v << " touch=" << c.touch);
        figure()->SetPosition({0, 0, -8});
        PhysicsSteps(2);
        if (c.touch) {
            Input::SetVirtualAxis("Horizontal", c.h);
            Input::SetVirtualAxis("Vertical", c.v);
        } else {
            Input::SetStick(c.h, c.v);
        }
        Vector3 before = Pos();
        PhysicsSteps(25);  // half a second
        Vector3 d = Pos() - before;
        EXPECT_NEAR(std::hypot(d.x, d.z), 3.0f, 1e-3f);
        Vector3 expected = Vec3::Normalized({c.h, 0, c.v});
        EXPECT_NEAR(d.x / 3.0f, expected.x, 1e-3f);
        EXPECT_NEAR(d.z / 3.0f, expected.z, 1e-3f);
        EXPECT_NEAR(Pos().y, 0.0f, 0.05f);  // the steady fall keeps it on the ground
        // An axis left set would go on steering the figure in the next case.
        Input::Reset();
    }
}

TEST_F(PlayerMovementRules, TheTouchJoystickWinsOverTheKeysInTheSameStep) {
    figure()->SetPosition({0, 0, -8});
    Input::SetKey(KeyCode::RightArrow, true);
    Input::SetVirtualAxis("Vertical", 1.0f);
    PhysicsSteps(10);
    // The right arrow is still held, so an x of 0 shows that the touch axes replace the keys and
    // are not added to them.
    EXPECT_NEAR(Pos().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Pos().z, -8.0f + 6.0f * 0.2f, 1e-3f);
}

TEST_F(PlayerMovementRules, StopsInTheStepTheInputEndsAndKeepsItsFacing) {
    figure()->SetPosition({0, 0, -8});
    Input::SetKey(KeyCode::D, true);
    PhysicsSteps(30);
    EXPECT_NEAR(figure()->eulerAngles().y, 90.0f, 1.0f);  // turned toward its run
    Input::SetKey(KeyCode::D, false);
    // The position is taken after a single step without the key, so the run has to end within that
    // step; coasting any longer would show in the twenty that follow.
    PhysicsSteps(1);
    Vector3 stopped = Pos();
    PhysicsSteps(20);
    EXPECT_NEAR(Pos().x, stopped.x, 1e-5f);
    EXPECT_NEAR(Pos().z, stopped.z, 1e-5f);
    EXPECT_NEAR(figure()->eulerAngles().y, 90.0f, 1.0f);
    EXPECT_FLOAT_EQ(movement->HorizontalSpeed(), 0.0f);
}

TEST_F(PlayerMovementRules, WithoutSteeringTheAnglesUnwindAsPlainNumbersAtAThousandDegreesASecond) {
    struct Case {
        float from, after100ms;
    };
    // 350 goes the long way, through 180; never past 0.
    const Case cases[] = {{350, 250}, {90, 0}, {181, 81}, {60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        movement->bRotateDirection = false;
        figure()->SetEulerAngles({0, c.from, 0});
        Step(1, 0.1f);
        EXPECT_NEAR(figure()->eulerAngles().y, c.after100ms, 0.05f);
    }
}

TEST_F(PlayerMovementRules, TheSwingStepTurnsTheFigureBackToTheNet) {
    Input::SetKey(KeyCode::A, true);
    PhysicsSteps(30);
    Input::SetKey(KeyCode::A, false);
    EXPECT_NEAR(figure()->eulerAngles().y, 270.0f, 1.0f);
    attack->SliceAttackStart();
    // At a thousand degrees a second, unwinding 270 takes 0.27 s, so a much shorter wait would
    // catch the figure still turning.
    StepSeconds(0.3f);
    EXPECT_NEAR(figure()->eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(PlayerMovementRules, ResetStopsTheClipsAndTheMotionAndFacesTheNet) {
    // Heading and motion are disturbed by hand first, or the checks could pass on starting values.
    movement->rotateToDirection = Quat::Euler(0, 120, 0);
    movement->movement = {1, 0, 1};
    anim->Play(FigureSettings::playerRun01Animation);
    movement->Reset();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(movement->movement, Vec3::zero);
    EXPECT_NEAR(Quat::Angle(movement->rotateToDirection, Quat::identity), 0.0f, 1e-3f);
}

TEST_F(PlayerMovementRules, AStillFigureQueuesIdleBehindItsJumpAndRunWaitsForASwing) {
    // A fresh figure plays its jump; standing still, idle waits for it to finish.
    anim->Stop();
    anim->Play(FigureSettings::playerJumpAnimation);
    PhysicsSteps(3);
    EXPECT_TRUE(Playing(FigureSettings::playerJumpAnimation));
    EXPECT_FALSE(Playing(FigureSettings::playerIdle01Animation));
    StepSeconds(1.0f);
    EXPECT_FALSE(Playing(FigureSettings::playerJumpAnimation));
    EXPECT_TRUE(Playing(FigureSettings::playerIdle01Animation));

    // Starting to run while a swing plays: the run starts only once the swing completes. The
    // ball comes straight at the figure, so the lob is its own (forehand) swing.
    GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
    PutBall(Pos() + Vector3(0, 1, 5));
    attack->LobAttack();
    // One frame lets the swing begin before the key goes down, so that the run meets a swing
    // already playing.
    Step(1, 0.02f);
    Input::SetKey(KeyCode::UpArrow, true);
    PhysicsSteps(5);
    EXPECT_TRUE(Playing(FigureSettings::playerAttack01Animation));
    EXPECT_FALSE(Playing(FigureSettings::playerRun01Animation));
    StepSeconds(1.2f);
    EXPECT_FALSE(Playing(FigureSettings::playerAttack01Animation));
    EXPECT_TRUE(Playing(FigureSettings::playerRun01Animation));

    // With no swing, releasing the keys cross-fades to idle at once.
    Input::SetKey(KeyCode::UpArrow, false);
    PhysicsSteps(3);
    EXPECT_TRUE(Playing(FigureSettings::playerIdle01Animation));
}
