#include <gtest/gtest.h>

#include <cmath>

#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "players/stroke_aim.h"
#include "players/tennis_training_machine.h"
#include "tests/match_support.h"
#include "ui/match_hint_card.h"

class TrainingMachine : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // A player past the first training's card, which holds the first ball while it is up.
        GameModel::SetBool(MatchHintCard::TRAINING_HINTS_SEEN, true);
        StartMatch(TennisGameMode::Training, 1, 1);
        machine = TennisTrainingMachine::Instance;
        court = TennisCourtVisuals::Instance;
        ASSERT_TRUE(machine && court);
    }
    int Strokes() { return Log::Count("ActionHitBall"); }
    TennisTrainingMachine* machine = nullptr;
    TennisCourtVisuals* court = nullptr;
};

TEST_F(TrainingMachine, ServesToOneSpotAndNeverTwiceWithinThreeSeconds) {
    StepSeconds(2.0f);  // the first serve: the machine waits out the scene's first 1.5 s
    ASSERT_EQ(Strokes(), 1);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::TrainingMachineServe);  // a stroke keeps the state
    float first = machine->_lastServeTime;
    // The point ends at once and the flow asks for the next serve straight away.
    Point(false);
    StepSeconds(2.0f);
    EXPECT_EQ(Strokes(), 1);
    StepSeconds(2.0f);
    ASSERT_EQ(Strokes(), 2);
    EXPECT_GE(machine->_lastServeTime - first, 3.0f - 1e-3f);
    Transform* copy = machine->_currentTrajectory->transform();
    float want = StrokeAim::HeadingTo(copy->position(), court->OpponentNormalServeCenter->position());
    float diff = Mathf::DeltaAngle(want, copy->eulerAngles().y);
    EXPECT_TRUE(std::fabs(diff) < 1e-3f || std::fabs(diff + 1.0f) < 1e-3f) << diff;
}

TEST_F(TrainingMachine, SlidesAlongItsLineAndReachesOnlyHalfAUnit) {
    StepSeconds(2.0f);
    TennisBall* ball = TennisBall::Instance;
    const float lineZ = court->CourtTopLeft->position().z;
    // The player's return: the machine follows the ball's x along its line.
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    GameModel::OnPlayerServeInvoke();
    ASSERT_EQ(machine->action(), &TennisTrainingMachine::ActionRunToBall);
    ball->Reset();
    ball->transform()->SetParent(court->transform());
    ball->transform()->SetPosition({20.0f, 1.0f, 5.0f});
    StepSeconds(2.0f);
    EXPECT_NEAR(machine->transform()->position().z, lineZ, 1e-4f);
    EXPECT_NEAR(machine->transform()->position().x, court->CourtBottomRight->position().x - 3.0f, 1e-4f);
    EXPECT_EQ(machine->action(), &TennisTrainingMachine::ActionRunToBall);  // out of reach: no stroke
    // Within half a unit of the machine: struck.
    Vector3 m = machine->transform()->position();
    ball->transform()->SetPosition(m + Vector3(0, 0.3f, 0.2f));
    Step(1);
    EXPECT_NE(machine->action(), &TennisTrainingMachine::ActionRunToBall);
}
