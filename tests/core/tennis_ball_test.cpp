/*
 * Puts a real ball through its life in a running scene: it flies along a chain of points, is set
 * free to the physics, and is reset for the next serve. The game state is static and shared, so a
 * test sets it by hand before the flight or contact it wants judged. Results are read from the
 * flags on TennisBall and GameModel, from the two sides' points and from the log, so the wording
 * of some log lines is part of what is checked. Time passes only when a test steps frames, which
 * is how delays are measured from both sides. The last tests cover what is seen of the ball: its
 * trail, its shadow and its own renderer.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/shadow_tennis_ball.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "services/sounds_controller.h"
#include "tests/core/ball_test_support.h"
#include "tests/case_names.h"
#include "ui/notification_ui.h"
#include "platform/ui/text.h"

namespace {
// In stands both for a ball inside the lines and for one too high to be judged at all.
enum class Verdict { In, PlayerShotOut, OpponentShotOut };
struct OutCase {
    const char* what;
    Vector3 at;
    Verdict verdict;
};

void PrintTo(const OutCase& c, std::ostream* os) { *os << c.what; }

// Joins the ball scene with a table of positions, so each row is judged in a scene of its own.
class OutJudgement : public BallTest, public ::testing::WithParamInterface<OutCase> {};

// Court: singles lines at x = +-4.115, baselines at z = +-11.885, net at z = 0.
TEST_P(OutJudgement, JudgesTheHalfTheBallIsOver) {
    const OutCase& c = GetParam();
    // The state says the ball is flying to the opponent in each row, even for the near half. The
    // OpponentShotOut rows therefore show that the half under the ball decides whose shot was out,
    // and not the state.
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    PlaceBall(c.at);
    // Called directly on a ball that was only placed. No flight is running, so the verdict rests
    // on position, height and state alone.
    ball->CheckOutOfBounds();
    EXPECT_EQ(TennisBall::OutOfBounds, c.verdict != Verdict::In) << c.what;
    // A ball that is not out must leave the state as it was, so play goes on. The banner is looked
    // at only for the out verdicts.
    if (c.verdict == Verdict::In) {
        EXPECT_EQ(GameModel::TennisGameState, TennisGameState::BallFlyToOpponent) << c.what;
        return;
    }
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver) << c.what;
    EXPECT_EQ(GameModel::Player1Lost, c.verdict == Verdict::PlayerShotOut) << c.what;
    const std::string banner = NotificationUI::Instance->_scoreText->text;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(banner.rfind("Out ", 0), 0u) << banner;
    // The banner holds the player's name exactly when his own shot was out.
    EXPECT_EQ(banner.find(GameModel::PlayerName()) != std::string::npos, c.verdict == Verdict::PlayerShotOut) << banner;
}

// The lines belong to the court: 11.885 and 4.115 themselves are in, while 12.0 and 4.2 are out.
// At z 0 the ball counts as over the near half, so a wide ball there is the opponent's. The rows
// at 0.39 and 0.41 enclose the height limit, with the same z of 14 giving out and then in.
INSTANTIATE_TEST_SUITE_P(
    TennisBall, OutJudgement,
    ::testing::Values(OutCase{"far half, middle", {0, 0.3f, 6}, Verdict::In},
                      OutCase{"exactly on the far baseline", {0, 0.3f, 11.885f}, Verdict::In},
                      OutCase{"exactly on the left line, far", {-4.115f, 0.3f, 3}, Verdict::In},
                      OutCase{"exactly on the right line, near", {4.115f, 0.3f, -3}, Verdict::In},
                      OutCase{"exactly on the near baseline", {1, 0.3f, -11.885f}, Verdict::In},
                      OutCase{"long, far", {0, 0.3f, 12.0f}, Verdict::PlayerShotOut},
                      OutCase{"wide left, far", {-4.2f, 0.3f, 5}, Verdict::PlayerShotOut},
                      OutCase{"wide right, far", {4.2f, 0.35f, 5}, Verdict::PlayerShotOut},
                      OutCase{"long, near", {0, 0.3f, -12.0f}, Verdict::OpponentShotOut},
                      OutCase{"wide right, near", {4.5f, 0.2f, -2}, Verdict::OpponentShotOut},
                      OutCase{"wide left on the net line counts as near", {-5, 0.3f, 0}, Verdict::OpponentShotOut},
                      OutCase{"just under 0.4, far out", {0, 0.39f, 14}, Verdict::PlayerShotOut},
                      OutCase{"higher than 0.4 is never out", {0, 0.41f, 14}, Verdict::In},
                      OutCase{"high and wide is never out", {9, 3.0f, -9}, Verdict::In}),
                         [](const auto& p) { return CaseName(p.param.what); });

// By position this ball is out from the start: x 6 is beyond the line at 4.115 and 0.3 is under
// the height limit. Only the waiting time holds the verdict back, and the two looks at 0.55 s and
// 0.65 s enclose it.
TEST_F(BallTest, NothingIsJudgedInTheFirstSixTenthsAfterAServeSetUp) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    // A chain that creeps along the ground outside the far sideline.
    std::vector<Vector3> low;
    // Thirty points 0.05 apart, from z 2.0 to 3.45, all on the far half, so the player's shot is
    // the one at fault.
    for (int i = 0; i < 30; ++i) low.push_back({6, 0.3f, 2.0f + 0.05f * static_cast<float>(i)});
    PlaceBall({6, 0.3f, 2});
    Hit(Chain(low), 0.05f);
    StepSeconds(0.55f);
    EXPECT_FALSE(TennisBall::OutOfBounds);
    StepSeconds(0.1f);
    EXPECT_TRUE(TennisBall::OutOfBounds);
    EXPECT_TRUE(GameModel::Player1Lost);
}

// The first flight lasts 0.7 s and so uses up the wait after the serve set-up. The second hit must
// not start that wait again, which is why a single frame is enough for the verdict.
TEST_F(BallTest, LaterHitsInThePointAreJudgedFromTheirFirstFrame) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    PlaceBall({0, 3, -5});
    Hit(Chain({{0, 3, -4}, {0, 3, 5}}), 0.2f);  // high: nothing to judge
    StepSeconds(0.7f);
    ASSERT_FALSE(TennisBall::OutOfBounds);
    // The opponent's return runs low outside the near sideline.
    GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
    // The ball is moved straight to where the return is to be judged. At x -6 on the near half it
    // is the opponent's shot that is out, so Player1Lost stays false.
    PlaceBall({-6, 0.3f, -3});
    Hit(Chain({{-6, 0.3f, -4}, {-6, 0.3f, -8}}), 0.2f);
    Step(1);
    EXPECT_TRUE(TennisBall::OutOfBounds);
    EXPECT_FALSE(GameModel::Player1Lost);
}

// The verdict comes at once but the score comes later: still no point at 1.9 s, one at 2.1 s. A
// ball long on the far half is the player's miss, so the opponent scores.
TEST_F(BallTest, AnOutShotScoresTwoSecondsLaterOnce) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    PlaceBall({0, 0.3f, 13});
    ball->CheckOutOfBounds();
    ASSERT_TRUE(TennisBall::OutOfBounds);
    StepSeconds(1.9f);
    EXPECT_EQ(Player2Points(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Player2Points(), 1);
    EXPECT_EQ(Player1Points(), 0);
    EXPECT_TRUE(Log::Contains("OnPlayer2Win"));
    // The flag is static and outlives the point, so it has to be cleared along with the scoring or
    // it would still stand in the next point.
    EXPECT_FALSE(TennisBall::OutOfBounds);
    EXPECT_EQ(Log::Count("OnRoundEnd"), 1);
}

// The delayed scoring cannot be assumed to vanish when a point is settled early. The log shows
// that it still runs, and the unchanged points show that it gives nothing.
TEST_F(BallTest, APendingOutPointDoesNothingWhenThePointWasSettledOtherwise) {
    GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
    PlaceBall({0, 0.3f, -13});
    ball->CheckOutOfBounds();  // the opponent's shot is out: the player's point is pending
    ASSERT_TRUE(TennisBall::OutOfBounds);
    // Before it comes, the point is settled another way and the ball reset.
    Point(false);
    ball->Reset();
    GameModel::TennisGameState = TennisGameState::RoundOver;
    StepSeconds(1.0f);
    // Taken 1 s in, after the other settlement has had its effect and before the pending point is
    // due at 2 s. The next 1.2 s pass that moment, so a late point would show as a difference from
    // these values.
    const int p1 = Player1Points(), p2 = Player2Points();
    StepSeconds(1.2f);
    EXPECT_TRUE(Log::Contains("OnPlayer1Win"));
    EXPECT_EQ(Player1Points(), p1);
    EXPECT_EQ(Player2Points(), p2);
}

// At z 13 and height 0.3 the ball would be out, so each half of the test leaves one reason for
// refusing: first the round being over, then a bounce already made while the state is back in
// flight.
TEST_F(BallTest, NoOutJudgementOnceTheBallHasBouncedOrThePointIsOver) {
    GameModel::TennisGameState = TennisGameState::RoundOver;
    PlaceBall({0, 0.3f, 13});
    ball->CheckOutOfBounds();
    EXPECT_FALSE(TennisBall::OutOfBounds);
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    ball->_ballHasBounced = true;
    ball->CheckOutOfBounds();
    EXPECT_FALSE(TennisBall::OutOfBounds);
}

struct HalfCase {
    float z;
    bool player1Point;
};
void PrintTo(const HalfCase& c, std::ostream* os) { *os << "free ball first touching at z " << c.z; }
// GoogleTest allows only letters, digits and underscores in a case name, so the sign is turned
// into a word: -4 becomes NearHalfAt4.
std::string HalfName(const HalfCase& c) {
    return (c.z > 0 ? "FarHalfAt" : "NearHalfAt") + std::to_string(static_cast<int>(std::fabs(c.z)));
}

class FirstContact : public BallTest, public ::testing::WithParamInterface<HalfCase> {};

// A free ball is judged by the half it first touches, not by the lines: 15 lies beyond the far
// baseline and still gives the player the point, as -20 gives it to the opponent.
TEST_P(FirstContact, GivesThePointByTheHalfItHappensOnOnce) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    Drop({1, 2, GetParam().z});
    EXPECT_TRUE(Log::Contains("EnableRigidbodyPhysics"));
    StepSeconds(1.5f);  // lands and bounces a few times
    EXPECT_EQ(Player1Points(), GetParam().player1Point ? 1 : 0);
    EXPECT_EQ(Player2Points(), GetParam().player1Point ? 0 : 1);
    EXPECT_EQ(GameModel::Player1Lost, !GetParam().player1Point);
    // Several landings happen in the 1.5 s but only one may be accepted. This text is logged for
    // an accepted contact, unlike the "TennisBall OnCollisionEnter" counted elsewhere, which
    // refused contacts log too.
    EXPECT_EQ(Log::Count(" OnTennisScoreChangeInvoke OnCollisionEnter"), 1);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::RoundOver);
}

INSTANTIATE_TEST_SUITE_P(TennisBall, FirstContact,
                         ::testing::Values(HalfCase{6, true}, HalfCase{15, true}, HalfCase{-4, false},
                                           HalfCase{-20, false}),
                         [](const auto& p) { return HalfName(p.param); });

// Each pass sets up one reason for refusal: the round being over, then Player1Lost while the state
// still says the ball is flying. The two logged contacts prove that the ball did land in both
// passes, so the missing points come from the refusal and not from a ball that met nothing.
TEST_F(BallTest, ContactsAfterTheRoundOrAfterPlayer1LostAreRefused) {
    for (int refusal = 0; refusal < 2; ++refusal) {
        GameModel::TennisGameState = refusal == 0 ? TennisGameState::RoundOver : TennisGameState::BallFlyToOpponent;
        GameModel::Player1Lost = refusal == 1;
        ball->Reset();
        Drop({0, 2, 5});
        StepSeconds(1.0f);
        EXPECT_EQ(Player1Points() + Player2Points(), 0) << refusal;
    }
    EXPECT_EQ(Log::Count("TennisBall OnCollisionEnter"), 2);
}

TEST_F(BallTest, ContactsWhileFlyingAlongTheChainAreRefused) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    // A loose crate lies in the flight path: the kinematic ball meets it.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 1, 0});
    // Centred at y 1 and 2 high, the box reaches from the ground to y 2, so the chain at y 1 runs
    // through its middle.
    crate->AddComponent<BoxCollider>()->size = {3, 2, 0.5f};
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    PlaceBall({0, 1, -3});
    Hit(Chain({{0, 1, -2}, {0, 1, 3}}), 0.3f);
    StepSeconds(0.8f);
    // The ball must still be on its chain here. Had it been set free, the contact could have been
    // accepted as a landing on the court.
    EXPECT_TRUE(Flying());
    EXPECT_TRUE(Log::Contains("TennisBall OnCollisionEnter")) << "the contact happened";
    EXPECT_EQ(Player1Points() + Player2Points(), 0);
}

TEST_F(BallTest, TrainingAcceptsOneContactEveryThreeSeconds) {
    GameModel::TennisGameMode = TennisGameMode::Training;
    GameModel::TennisGameState = TennisGameState::TrainingMachineServe;
    const char* accepted = " OnTennisScoreChangeInvoke OnCollisionEnter";
    Drop({0, 1, 5});
    StepSeconds(0.5f);
    ASSERT_EQ(Log::Count(accepted), 1);
    for (float t : {0.6f, 1.2f}) {  // two more landings within 3 s of the first
        ball->Reset();
        Drop({0, 1, 5});
        StepSeconds(t);
    }
    EXPECT_EQ(Log::Count(accepted), 1);
    StepSeconds(1.2f);  // past 3 s
    ball->Reset();
    Drop({0, 1, 5});
    StepSeconds(0.5f);
    EXPECT_EQ(Log::Count(accepted), 2);
}

TEST_F(BallTest, FlightSpeedDependsOnHeight) {
    // _speed is 0.65 at difficulty 0.5; one 1/60 s frame at multiplier 1.
    for (float height : {0.0f, 5.0f}) {
        ball->Reset();
        PlaceBall({0, height, -8});
        Hit(Chain({{0, height, 10}}));
        Step(1);
        const float moved = ball->transform()->position().z + 8.0f;
        EXPECT_NEAR(moved, (1.0f / 60.0f) * 0.65f * (height == 0.0f ? 30.0f : 20.0f), 1e-4f) << height;
    }
}

// Covers two ways of having no path: no trajectory passed at all, and a trajectory with an empty
// list. In both the ball must fall by physics straight away, as there is no point to fly towards.
TEST_F(BallTest, AHitWithoutPointsSetsTheBallFreeAtOnce) {
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    PlaceBall({0, 2, 3});
    ball->OnPlayerHitBall(nullptr, GameObject::Create("NotATrajectory"), 1.0f);
    EXPECT_TRUE(Free());
    EXPECT_FALSE(rb->isKinematic());
    ball->Reset();
    PlaceBall({0, 2, 3});
    Hit(Chain({}));
    EXPECT_TRUE(Free());
    StepSeconds(1.0f);
    EXPECT_EQ(Player1Points(), 1) << "the freed ball landed on the far half";
}

// The ball holds a pointer to a chain that others may destroy in mid-flight. It has to drop that
// pointer and go over to physics instead of reading points that are gone.
TEST_F(BallTest, ADestroyedChainSetsTheFlyingBallFree) {
    PlaceBall({0, 2, -3});
    BallTrajectory* t = Chain({{0, 2, 0}, {0, 2, 5}});
    Hit(t, 0.2f);
    // Two frames get the flight under way. The two after Destroy leave time for the object to go
    // and for the ball to notice it.
    Step(2);
    GameObject::Destroy(t->gameObject());
    Step(2);
    EXPECT_EQ(ball->trajectory(), nullptr);
    EXPECT_TRUE(Free());
}

TEST_F(BallTest, ReachingTheEndOfTheChainSetsTheBallFreeWithThePaceOfItsLastFrame) {
    PlaceBall({0, 2, -2});
    Hit(Chain({{0, 2, -1}, {0, 2, 0}, {0, 2, 1}}));
    // Both positions are kept for each frame, so when the loop ends their difference is the motion
    // of the very frame that set the ball free. The limit of 100 frames keeps a ball that never
    // gets there from hanging the test.
    Vector3 before(0), last = ball->transform()->position();
    int frames = 0;
    while (Flying() && frames < 100) {
        before = last;
        Step(1);
        last = ball->transform()->position();
        ++frames;
    }
    ASSERT_TRUE(Free());
    // With three points, an index of 3 means one past the last.
    EXPECT_EQ(ball->pointIndex(), 3);
    EXPECT_EQ(Log::Count("EnableRigidbodyPhysics"), 1);
    Step(2);  // the push acts at the next physics step
    // Force (last frame's motion x 2000) over one 0.02 s step, on the ball's mass.
    const float expected = (last.z - before.z) * 2000.0f * 0.02f / rb->mass;
    // Makes sure there was real motion to carry over. With an expected speed of zero the next
    // check would pass for a ball that got no push.
    EXPECT_GT(expected, 1.0f);
    EXPECT_NEAR(rb->velocity().z, expected, 0.05f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 0.05f);
}

// The sound comes at index 10 and the bounce is marked at index 15, so the sound leads by five
// points. The trail is still off after the first point and on once the index is 2.
TEST_F(BallTest, BounceSoundLeadsTheBounceAndTheTrailComesOnAtTheSecondPoint) {
    SoundsController* sounds = GameModel::SoundsController;
    ASSERT_NE(sounds, nullptr);
    const int before = sounds->played.bounce;
    std::vector<Vector3> pts;
    // The points are 0.5 apart, from z -6 to 1.5. That is more than the ball covers in one frame
    // in the speed test (0.325 at most), so the index should not jump past a value waited for
    // below.
    for (int i = 0; i < 16; ++i) pts.push_back({0, 2, -6.0f + 0.5f * static_cast<float>(i)});
    PlaceBall(pts[0]);
    Hit(Chain(pts));
    Step(1);  // reaches point 0
    EXPECT_FALSE(ball->IsTrailEnabled());
    while (ball->pointIndex() < 2) Step(1);
    EXPECT_TRUE(ball->IsTrailEnabled());
    while (ball->pointIndex() < 9) Step(1);
    EXPECT_EQ(sounds->played.bounce, before);
    while (ball->pointIndex() < 10) Step(1);
    EXPECT_EQ(sounds->played.bounce, before + 1);
    EXPECT_FALSE(ball->_ballHasBounced);
    while (ball->pointIndex() < 15) Step(1);
    EXPECT_TRUE(ball->_ballHasBounced);
    EXPECT_EQ(sounds->played.bounce, before + 1) << "once per flight";
}

// Switching the trail on shows whichever kind the setting picks: particles for 0, the line for 1,
// nothing for 2. With 2 the ball reports no trail even after being told to enable it, and
// switching off must clear both kinds whatever the setting.
TEST_F(BallTest, TrailSwitchFollowsTheBallTrailSetting) {
    // The ball the match scene builds carries both trail kinds, both off until switched.
    ParticleSystem* particles = ball->_trailParticles;
    TrailRenderer* line = ball->_trailRenderer;
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(line, nullptr);
    // Being children of the ball, the trails move along with it.
    EXPECT_TRUE(particles->gameObject()->transform()->IsChildOf(ball->transform()));
    EXPECT_TRUE(line->gameObject()->transform()->IsChildOf(ball->transform()));
    EXPECT_FALSE(particles->emissionEnabled());
    EXPECT_FALSE(line->enabled());
    struct Case {
        int setting;
        bool particlesOn, lineOn, reported;
    };
    for (Case c : {Case{0, true, false, true}, Case{1, false, true, true}, Case{2, false, false, false}}) {
        GameModel::SetBallTrail(c.setting);
        ball->SetTrailEnabled(true);
        EXPECT_EQ(particles->emissionEnabled(), c.particlesOn) << c.setting;
        EXPECT_EQ(line->enabled(), c.lineOn) << c.setting;
        EXPECT_EQ(ball->IsTrailEnabled(), c.reported) << c.setting;
        ball->SetTrailEnabled(false);
        EXPECT_FALSE(ball->IsTrailEnabled());
        EXPECT_FALSE(particles->emissionEnabled());
        EXPECT_FALSE(line->enabled());
    }
}

// Each thing Reset should restore is first put out of order: the flight, the physics, the scale
// and the out marker. A value that was right from the start would prove nothing.
TEST_F(BallTest, ResetMakesTheBallKinematicAndClearsItsFlight) {
    PlaceBall({0, 2, 3});
    Hit(Chain({{0, 2, 4}}));
    StepSeconds(0.3f);
    ball->EnableRigidbodyPhysics();
    ball->transform()->SetLocalScale(Vector3(1));
    ball->_outCube->SetActive(true);
    ball->Reset();
    // The ball keeps its current behaviour as a pointer to a member function, so having no flight
    // means that the pointer is ActionNone.
    EXPECT_EQ(ball->action(), &TennisBall::ActionNone);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(ball->_ballFlyTime, 0.0f);
    EXPECT_FLOAT_EQ(ball->transform()->localScale().x, 1.7691f);
    EXPECT_FALSE(ball->_outCube->activeSelf());
}

// The shadow takes x and z from the ball, but its height from the court's ShadowPosY, so it stays
// on the ground while the ball is at 3.
TEST_F(BallTest, ShadowFollowsTheBallOnTheGroundAndShrinksAsItRises) {
    ShadowTennisBall* shadow = ball->_tennisBallShadow;
    ASSERT_NE(shadow, nullptr);
    PlaceBall({2, 3, -4});
    Step(1);
    const Vector3 p = shadow->transform()->position();
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, court->ShadowPosY->position().y, 1e-4f);
    EXPECT_NEAR(p.z, -4, 1e-4f);
    EXPECT_NEAR(shadow->transform()->localScale().x, 0.2f, 1e-4f);
}

// In play, the shadow shrinks as the ball rises, stays within its range however high the ball
// (a lob tops out near 7) and hides once the ball is under the court or parked far above it.
TEST_F(BallTest, ShadowScaleKeepsToItsRangeAndHidesUnderTheCourt) {
    ShadowTennisBall* shadow = ball->_tennisBallShadow;
    Renderer* look = shadow->_renderer;
    ASSERT_NE(look, nullptr);
    PlaceBall({0, 1, -5});
    // The hit puts the ball in play, which the shadow needs to show. With a multiplier of 0 the
    // flight does not move it, so the heights set in the loop hold.
    Hit(Chain({{0, 1, 5}}), 0.0f);  // in play, and standing still
    struct Case {
        float height;
        bool shown;
        float scale;  // when shown
    };
    // The unclamped rows fit 0.5 - 0.1 x height: 0.3 gives 0.47 and 3 gives 0.2. At 7 that would
    // be -0.2, hence the lower limit. A height of 14 still shows and 200 does not, and the last
    // row proves that a hidden shadow can return.
    const Case cases[] = {
        {0.3f, true, 0.47f},  // resting on the court: about twice the ball
        {1.0f, true, 0.4f},   {3.0f, true, 0.2f}, {4.9f, true, ShadowTennisBall::kMinScale},
        {7.0f, true, ShadowTennisBall::kMinScale},  // a lob's top: a speck, not a negative scale
        {14.0f, true, ShadowTennisBall::kMinScale},
        {-0.5f, false, 0},  // fallen off the court's edge
        {-30.0f, false, 0},
        {200.0f, false, 0},  // parked out of sight, as training does
        {0.3f, true, 0.47f},  // and back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ball->transform()->SetPosition({0, c.height, -5});
        Step(1);
        EXPECT_EQ(look->enabled(), c.shown);
        const float scale = shadow->transform()->localScale().x;
        // Checked for hidden rows too: the scale must stay within its range even while nothing is
        // drawn.
        EXPECT_GE(scale, ShadowTennisBall::kMinScale);
        EXPECT_LE(scale, ShadowTennisBall::kMaxScale);
        if (c.shown) {
            EXPECT_NEAR(scale, c.scale, 0.011f);
        }
    }
    // Out of play (the ball back in a hand) it hides wherever the ball is, until the next hit.
    ball->Reset();
    Step(1);
    EXPECT_FALSE(look->enabled());
    Hit(Chain({{0, 1, 5}}), 0.0f);
    Step(1);
    EXPECT_TRUE(look->enabled());
}

// The ignore rule belongs to a pair of layers and not to the ball, so it helps only while the ball
// itself is on layer 18. That is why both are checked.
TEST_F(BallTest, TheBallPassesThroughThePlayersLayerWhenTheSettingSaysSo) {
    EXPECT_EQ(ball->gameObject()->layer, 18);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(18, 8));
}
}  // namespace

namespace {
// The marker is added after the chain is built and is still visible then. It goes off within the
// first frame, so markers must be in place before the trajectory starts.
TEST_F(BallTest, ATrajectoryHidesItsPointMarkersWhenItStarts) {
    BallTrajectory* t = Chain({{0, 1, 0}, {0, 1, 1}});
    auto* marker = t->Points[1]->gameObject()->AddComponent<MeshRenderer>();
    EXPECT_TRUE(marker->enabled());
    Step(1);
    EXPECT_FALSE(marker->enabled());
}

// The shadow follows the hit and the reset at once, without a frame in between. Hiding the ball is
// timed instead: with 0.5 s asked for, it is still hidden at 0.4 s and back at 0.6 s.
TEST_F(BallTest, TheShadowShowsOnlyWhileTheBallIsInPlayAndTheBallHidesForAServe) {
    Renderer* shadow = ball->_tennisBallShadow->_renderer;
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->enabled()) << "hidden from the serve set-up";
    PlaceBall({0, 2, -5});
    Hit(Chain({{0, 2, 5}}));
    EXPECT_TRUE(shadow->enabled());
    ball->TempMakeInvisible(0.5f);
    EXPECT_FALSE(ball->_renderer->enabled());
    StepSeconds(0.4f);
    EXPECT_FALSE(ball->_renderer->enabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(ball->_renderer->enabled());
    ball->Reset();
    EXPECT_FALSE(shadow->enabled());
}
}  // namespace
