/*
 * Runs the computer opponent inside a live quick match and checks where it waits, when it strikes,
 * how long it holds a serve and how it spreads its aims. A test places the ball or the opponent by
 * hand, sets the game state, raises the event for the player's hit and then steps frames. Results
 * are read from the opponent's current action, its position, or the yaw and length of the
 * trajectory copy it aims. Game state and the random generator are static and shared, so the state
 * is set before an event is raised, and the seed is set again wherever a draw must be known in
 * advance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ball_trajectory.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "platform/random.h"
#include "players/stroke_aim.h"
#include "players/tennis_opponent_ai.h"
#include "tests/match_support.h"

class OpponentAI : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        ai = TennisOpponentAI::Instance;
        ball = TennisBall::Instance;
        court = TennisCourtVisuals::Instance;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_TRUE(ai && ball && court);
        // A ball at rest, held where a test puts it.
        ball->Reset();
        // With the court as parent, no figure's movement carries the ball along.
        ball->transform()->SetParent(court->transform());
    }
    void PutBall(Vector3 p) { ball->transform()->SetPosition(p); }
    // Brings the opponent into its running action the way a match does. The state has to be set
    // before the event, because the opponent ignores a hit while the point is decided. The
    // assertion ends only this helper when it fails, and the calling test goes on.
    void StartRunning() {
        GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
        GameModel::OnPlayerServeInvoke();  // the player's swing connected
        ASSERT_EQ(ai->action(), &TennisOpponentAI::ActionRunToBall);
    }
    Vector3 Pos() { return ai->transform()->position(); }
    TennisOpponentAI* ai = nullptr;
    TennisBall* ball = nullptr;
    TennisCourtVisuals* court = nullptr;
};

TEST_F(OpponentAI, WhileTheBallFliesToThePlayerItWaitsSixBehindTheNetAtTheBallsX) {
    PutBall({2.0f, 1.0f, -6.0f});
    StartRunning();
    StepSeconds(3.0f);
    EXPECT_NEAR(Pos().x, 2.0f, 0.05f);
    EXPECT_NEAR(Pos().z, court->FieldCenter->position().z + 6.0f, 0.05f);
    // The cube is held against a plain 6, while the line above adds the court centre, so both
    // agree only while the centre lies at z 0.
    EXPECT_NEAR(ai->_targetCube->position().z, 6.0f, 1e-3f);
}

TEST_F(OpponentAI, StaysBehindTheNetLimitAndInsideItsSideLimits) {
    PutBall({30.0f, 1.0f, 1.05f});  // on its side but far out to the right
    StartRunning();
    float minZ = 1e9f;
    // The smallest z is kept over every frame, since a look at the final position would miss a
    // brief step over the limit.
    for (int i = 0; i < 240; ++i) {
        Step(1);
        minZ = std::min(minZ, Pos().z);
    }
    EXPECT_GE(minZ, court->FieldCenter->position().z + 1.0f - 1e-4f);
    EXPECT_NEAR(Pos().x, court->PointTopRight->position().x - 3.0f, 1e-3f);
}

TEST_F(OpponentAI, StrikesOnlyWithinReachOnItsSide) {
    // Offsets are measured from the opponent. In the third case 1.8 minus the 7/60 he can run in
    // the frame leaves about 1.68, still out of reach; the second starts about 1.41 away and is
    // struck.
    struct Case {
        Vector3 offset;
        bool strikes;
    } cases[] = {{{0, 0, -1.4f}, true}, {{1.0f, 0, 1.0f}, true}, {{0, 0, 1.8f}, false}, {{0, 0, 3.0f}, false}};
    for (const auto& c : cases) {
        ai->transform()->SetPosition({0, 0, 8.0f});
        PutBall(Vector3(0, 0, 8.0f) + c.offset);
        ball->Reset();
        StartRunning();
        // One frame: the opponent moves at most 7/60 toward the ball, then judges its reach.
        Step(1);
        // Either action counts, as the frame may end with the stroke begun or already made.
        bool struck = ai->action() == &TennisOpponentAI::ActionHitBall || ai->action() == &TennisOpponentAI::ActionSuccessHitBall;
        EXPECT_EQ(struck, c.strikes) << c.offset.z;
    }
}

// The serve action serves as a marker: the same event would otherwise switch him to running, as
// StartRunning shows. A decided round and a lost point are tried in turn, the second with the ball
// state back in flight so that only the lost flag can hold him.
TEST_F(OpponentAI, IgnoresTheHitOnceThePointIsDecided) {
    GameModel::TennisGameState = TennisGameState::RoundOver;
    ai->SetActionServeToPlayer(nullptr);
    GameModel::OnPlayerServeInvoke();
    EXPECT_EQ(ai->action(), &TennisOpponentAI::ActionServeToPlayer);
    GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
    GameModel::Player1Lost = true;
    GameModel::OnPlayerServeInvoke();
    EXPECT_EQ(ai->action(), &TennisOpponentAI::ActionServeToPlayer);
}

TEST_F(OpponentAI, ServeStartsBetweenPointEightAndOnePointEightSeconds) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Random::InitState(seed);
        float delay = Random::value() + 0.8f;  // the draw the serve will make
        // Each serve from a quiet court: no ball in flight, nothing pending in the flow.
        ball->Reset();
        gm->CancelInvoke();
        // Seeding again makes the serve repeat the number drawn above, so nothing that draws may
        // come between this line and the serve.
        Random::InitState(seed);
        GameModel::TennisGameState = TennisGameState::OpponentServe;
        ai->SetActionServeToPlayer(gm->OpponentServeTargetB);
        ASSERT_GE(delay, 0.8f);
        ASSERT_LE(delay, 1.8f);
        // The action is read 0.05 s before and 0.05 s after the expected moment. A draw of 0.5
        // gives a delay of 1.3 s, with looks at 1.25 and 1.35.
        StepSeconds(delay - 0.05f);
        EXPECT_EQ(ai->action(), &TennisOpponentAI::ActionServeToPlayer) << seed;
        StepSeconds(0.1f);
        EXPECT_NE(ai->action(), &TennisOpponentAI::ActionServeToPlayer) << seed;
        // A stroke still pending from this serve would otherwise fire during the next seed's wait.
        ai->CancelInvoke(&TennisOpponentAI::StartActionHitBall);
    }
}

TEST_F(OpponentAI, ItsServeHeadsForTheServeTargetAndEveryReturnAfterItUsesTheRallyRule) {
    const Vector3 target = gm->OpponentServeTargetA->position();
    int nearTarget = 0;
    for (int i = 0; i < 20; ++i) {
        // The serve: toward its target within one degree, at the stored length.
        GameModel::TennisGameState = TennisGameState::OpponentServe;
        ai->SetActionServeToPlayer(gm->OpponentServeTargetA);
        ai->transform()->SetPosition({Random::Range(-4.0f, 4.0f), 0, Random::Range(11.0f, 13.0f)});
        ai->ActionHitBall();
        ASSERT_NE(ai->_currentTrajectory, nullptr);
        Transform* copy = ai->_currentTrajectory->transform();
        float diff = Mathf::DeltaAngle(StrokeAim::HeadingTo(copy->position(), target), copy->eulerAngles().y);
        // DeltaAngle gives the copy's yaw minus the direct heading, by the shorter way round:
        // 359.5 against 0.5 is -1, not 359. Two results pass, no offset or one degree less.
        EXPECT_TRUE(std::fabs(diff) < 1e-3f || std::fabs(diff + 1.0f) < 1e-3f) << diff;
        EXPECT_NEAR(copy->localScale().z, 1.0f, 1e-5f);
        EXPECT_EQ(GameModel::TennisGameState, TennisGameState::BallFlyToPlayer);
        EXPECT_FALSE(GameModel::PlayerWasLastToServe);

        // The next stroke of the point is a return: stretched by its length factor and aimed
        // by the rally rule, whatever the serve target was.
        ai->transform()->SetPosition({Random::Range(-4.0f, 4.0f), 0, Random::Range(6.0f, 14.0f)});
        ai->ActionHitBall();
        // Fetched again, because the stored trajectory belongs to the latest stroke.
        copy = ai->_currentTrajectory->transform();
        EXPECT_LT(copy->localScale().z, 1.0f) << "a return is stretched by its length factor";
        diff = Mathf::DeltaAngle(StrokeAim::HeadingTo(copy->position(), target), copy->eulerAngles().y);
        // Counts returns that lie within one degree of either offset a serve may have. A random
        // aim can land there by chance, so the limit is fewer than 5 of 20 and not none.
        nearTarget += std::fabs(diff) < 1.0f || std::fabs(diff + 1.0f) < 1.0f;
    }
    EXPECT_LT(nearTarget, 5) << "returns are spread by the rally rule, not sent at the serve target";
}

// A worked case at difficulty 0.4: the shift is 2.1 and the radius 1.8. With the player at -2, an
// aim at -3.7 is 1.7 away, so it moves to -1.6 and ends on his other side.
TEST_F(OpponentAI, AnAimTooCloseToThePlayerIsShiftedToTheOtherSideOfHim) {
    // The player stands at the aim points' depth, left or right of the centre line; every aim
    // the rule finds too close to him moves past him to the side away from the centre line's
    // side he is on (the shift, 4 x difficulty + 0.5, is wider than the radius from 0.4 up).
    const Vector3 serveCentre = court->OpponentNormalServeCenter->position();
    const float centreX = court->FieldCenter->position().x;
    GameObject* probe = GameObject::Create("probe");
    Transform* copy = probe->transform();
    for (float px : {-2.0f, -0.6f, 0.6f, 2.0f})
        for (float difficulty : {0.4f, 0.7f, 1.0f}) {
            GameModel::PlayerTransform->SetPosition({px, 0, serveCentre.z});
            ai->_difficulty = difficulty;
            Random::InitState(5);
            int shifted = 0;
            for (int i = 0; i < 400; ++i) {
                copy->SetPosition({0, 0, 10});
                copy->SetLocalScale({1, 1, 1});
                // The rule returns only whether the stroke was wild, so a rise in the log count is
                // what tells that this aim was shifted.
                const int before = Log::Count("Too close to player!");
                if (ai->AimRallyRule(copy, 0.6f)) continue;  // a wild stroke aims at the centre
                if (Log::Count("Too close to player!") == before) continue;
                ++shifted;
                // Turns the yaw back into the x reached at the aim depth. Were that depth -6, the
                // run from 10 would be -16, and a yaw of 170 would give -0.176 x -16, about 2.8 to
                // the right.
                const float x = std::tan(copy->eulerAngles().y * Mathf::Deg2Rad) * (serveCentre.z - 10.0f);
                if (px < centreX) {
                    EXPECT_GT(x, px) << "player at " << px << ", difficulty " << difficulty;
                } else {
                    EXPECT_LT(x, px) << "player at " << px << ", difficulty " << difficulty;
                }
            }
            // Without enough shifted aims the checks in the loop would pass by never being
            // reached.
            EXPECT_GT(shifted, 20) << "player at " << px << ", difficulty " << difficulty;
        }
    GameObject::DestroyImmediate(probe);
}

TEST_F(OpponentAI, RallyRuleByDifficulty) {
    struct Case {
        float difficulty, wildShare, wildAngle, beyondLine, radius;
    } cases[] = {{0.4f, 0.30f, 16, 1.2f, 1.8f}, {0.5f, 0.25f, 15, 1.0f, 1.9f}, {0.7f, 0.15f, 13, 0.6f, 2.1f}};
    const Vector3 centre = court->FieldCenter->position();
    const Vector3 serveCentre = court->OpponentNormalServeCenter->position();
    const float left = court->CourtTopLeft->position().x, right = court->CourtBottomRight->position().x;
    GameModel::PlayerTransform->SetPosition({0.5f, 0, serveCentre.z});
    for (const auto& c : cases) {
        Random::InitState(11);
        ai->_difficulty = c.difficulty;
        GameObject* probe = GameObject::Create("probe");
        Transform* copy = probe->transform();
        int wild = 0, n = 2000;
        for (int i = 0; i < n; ++i) {
            // The rule writes to the probe, so each aim starts again from the same place, length
            // and yaw.
            copy->SetPosition({0, 0, 10});
            copy->SetLocalScale({1, 1, 1});
            copy->SetEulerAngles({0, 0, 0});
            bool isWild = ai->AimRallyRule(copy, 0.6f);
            EXPECT_NEAR(copy->localScale().z, 0.6f, 1e-5f);
            float heading = copy->eulerAngles().y;
            if (isWild) {
                ++wild;
                float off = Mathf::DeltaAngle(StrokeAim::HeadingTo(copy->position(), centre), heading);
                EXPECT_LE(std::fabs(off), c.wildAngle + 1e-3f);
                continue;
            }
            // Where the aimed heading crosses the depth of the aim point.
            float x = 0 + std::tan(heading * Mathf::Deg2Rad) * (serveCentre.z - 10.0f);
            // The gap to the player is smallest at difficulty 0.4, where shift less radius is 2.1
            // - 1.8 = 0.3; the check below asks for 0.29 to leave room for rounding.
            float px = GameModel::PlayerTransform->position().x;
            // The extra 4 makes room for the shift, at most 4 x 0.7 + 0.5 = 3.3 in these rows.
            EXPECT_GE(x, left - c.beyondLine - 4.0f);
            EXPECT_LE(x, right + c.beyondLine + 4.0f);
            // An aim that fell near the player was pushed clear of him.
            EXPECT_GE(std::fabs(x - px), 0.29f) << x;
        }
        // For a share of 0.30 over 2000 strokes the standard deviation is about 0.01, so 0.03 is
        // some three of them, and the fixed seed makes the outcome repeatable.
        EXPECT_NEAR(static_cast<float>(wild) / static_cast<float>(n), c.wildShare, 0.03f) << c.difficulty;
        GameObject::DestroyImmediate(probe);
    }
    EXPECT_TRUE(Log::Contains("Too close to player!"));
}

TEST_F(OpponentAI, StandsStillAtTheEndOfAPoint) {
    PutBall({0, 1, -6});
    StartRunning();
    Point(true);
    EXPECT_EQ(ai->action(), &TennisOpponentAI::ActionRoundEnd);
    EXPECT_NEAR(ai->transform()->eulerAngles().y, 180.0f, 1e-3f);
    // Taken after the point has ended, so that the second which follows would show any drift.
    Vector3 at = Pos();
    StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(Pos(), at), 0.0f, 1e-4f);
}
