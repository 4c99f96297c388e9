// How points end: each kind from a small point played through the events the ball, the shots
// and the flow raise, against receivers standing where the case puts them; and the match
// figures of a short scripted match.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_model.h"
#include "core/point_endings.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_object.h"
#include "tests/test_support.h"
#include "tests/case_names.h"

namespace {
constexpr float kPlayerZ = -11.0f, kOpponentZ = 11.0f;  // both near their baselines; the net at z 0

// Stands in for a match scene with no ball and no shots in it: the tests raise GameModel's events
// themselves, and PointEndings has only those events and the two transforms' positions to go by.
class PointEndingsTest : public EngineTest {
protected:
    // The base set-up comes first because the scene is loaded into the engine it prepares. The
    // builder fills the three pointers below, so nothing may use them before LoadScene has built
    // the scene. Both sides are placed after the first frame, and a test that sets no position of
    // its own plays with them at z -11 and 11.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("PointEndingsTest", [this] {
            GameObject* court = GameObject::Create("TennisCourt");
            auto* v = court->AddComponent<TennisCourtVisuals>();
            v->FieldCenter = GameObject::Create("FieldCenter", court->transform())->transform();
            player = GameObject::Create("Player")->transform();
            opponent = GameObject::Create("Opponent")->transform();
            endings = GameObject::Create("PointEndings")->AddComponent<PointEndings>();
            // The two sides are wired by hand. Where the last stroke's receiver stands is what
            // separates a winner from a second bounce, so these must be the same transforms the
            // tests move.
            endings->_player = player;
            endings->_opponent = opponent;
        });
        Step(1);
        player->SetPosition({0, 0, kPlayerZ});
        opponent->SetPosition({0, 0, kOpponentZ});
    }
    Transform* player = nullptr;
    Transform* opponent = nullptr;
    PointEndings* endings = nullptr;
};

// One point: who serves, the strokes in order (true for the player's), then how it stops.
struct EndingCase {
    const char* what;
    bool playerServes;
    // The serve counts as the first stroke, so an unreturned serve by the player is {true}, and a
    // serve, a return and a drive are {true, false, true}.
    std::vector<bool> strokes;
    enum { Out, Contact, Invasion } stop;
    float contactZ;  // where the free ball first touched (Contact)
    // Passed on with the contact event as its second argument. When it is set the case expects
    // Net, although the contact at z 0.02 is on the far side of the net line.
    bool net;
    float receiverZ;  // where the receiver of the last stroke stands
    PointEnding expected;
    // Whose ball the point ended on, which is not the same as who won it: true both for the
    // player's winner and for his serve that went out.
    bool endedByPlayersBall;
};
// GoogleTest finds this by its name and parameter types and uses it in failure messages. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.what; }

class PointEndingKinds : public PointEndingsTest, public ::testing::WithParamInterface<EndingCase> {};

// Replays one case in the order a real point has: begin, strokes, receiver in place, stop event,
// end. The receiver must be moved before the stop event is raised, because that position decides
// some of the endings.
TEST_P(PointEndingKinds, AreTold) {
    const EndingCase& c = GetParam();
    endings->BeginPoint(c.playerServes);
    for (bool byPlayer : c.strokes)
        GameModel::OnBallStruck.Invoke(byPlayer ? BallStriker::Player : BallStriker::Opponent);
    // Without strokes the server counts as the last to hit, which also keeps back() off an empty
    // vector. The other side is then the receiver and is moved to receiverZ: after {true, false}
    // the opponent hit last, so the player is moved.
    const bool lastByPlayer = c.strokes.empty() ? c.playerServes : c.strokes.back();
    (lastByPlayer ? opponent : player)->SetPosition({0, 0, c.receiverZ});
    switch (c.stop) {
        // The argument is true when the point falls to the player. The player's own serve going
        // out sends false, and the opponent's return going out sends true.
        case EndingCase::Out: GameModel::OnBallOut.Invoke(!lastByPlayer); break;
        case EndingCase::Contact: GameModel::OnBallContact.Invoke(Vector3{0.5f, 0.0f, c.contactZ}, c.net); break;
        case EndingCase::Invasion: endings->OnCourtInvasion(); break;
    }
    // The winner passed here is the player in all the cases, even those he would lose. That is
    // enough because the checks below look at the ending, the ball it came from, the strokes and
    // the server, and not at the winner.
    endings->EndPoint(true);
    // An assertion and not an expectation, since the next line reads element 0 and must not run on
    // an empty list.
    ASSERT_EQ(endings->points().size(), 1u);
    const PointRecord& p = endings->points()[0];
    // The endings are compared by name so that a failure can be read. Making one side a
    // std::string compares the characters and not two addresses.
    EXPECT_EQ(ToString(p.ending), std::string(ToString(c.expected))) << c.what;
    EXPECT_EQ(p.endedByPlayersBall, c.endedByPlayersBall) << c.what;
    EXPECT_EQ(p.strokes, static_cast<int>(c.strokes.size())) << c.what;
    EXPECT_EQ(p.playerServed, c.playerServes) << c.what;
}

// The rows pin down the borders between the endings. A lone serve is UnreturnedServe whether it
// lands past the receiver (-10 against -5) or short of him (6 against 12). In a rally, landing
// farther from the net than the receiver is a winner (12.5 against 9), while shorter (-6 against
// -11.5) or exactly level (-11 against -11) is a second bounce. A ball that lands on its striker's
// own half, such as the opponent's at z 3, counts as Net.
INSTANTIATE_TEST_SUITE_P(Fixtures, PointEndingKinds,
                         ::testing::Values(EndingCase{"the opponent's serve lands deep and is never touched",
                                                      false,
                                                      {false},
                                                      EndingCase::Contact,
                                                      -10.0f,
                                                      false,
                                                      -5.0f,
                                                      PointEnding::UnreturnedServe,
                                                      false},
                                           EndingCase{"the player's serve dies short of a receiver behind the baseline",
                                                      true,
                                                      {true},
                                                      EndingCase::Contact,
                                                      6.0f,
                                                      false,
                                                      12.0f,
                                                      PointEnding::UnreturnedServe,
                                                      true},
                                           EndingCase{"the opponent's return is judged out",
                                                      true,
                                                      {true, false},
                                                      EndingCase::Out,
                                                      0,
                                                      false,
                                                      kPlayerZ,
                                                      PointEnding::BallOut,
                                                      false},
                                           EndingCase{"the player's serve is judged out",
                                                      true,
                                                      {true},
                                                      EndingCase::Out,
                                                      0,
                                                      false,
                                                      kOpponentZ,
                                                      PointEnding::BallOut,
                                                      true},
                                           EndingCase{"the player's drive first lands behind the opponent",
                                                      true,
                                                      {true, false, true},
                                                      EndingCase::Contact,
                                                      12.5f,
                                                      false,
                                                      9.0f,
                                                      PointEnding::WinnerPastReceiver,
                                                      true},
                                           EndingCase{"the opponent's ball drops in front of the player, who is deep",
                                                      true,
                                                      {true, false},
                                                      EndingCase::Contact,
                                                      -6.0f,
                                                      false,
                                                      -11.5f,
                                                      PointEnding::SecondBounce,
                                                      false},
                                           EndingCase{"the opponent's ball drops beside the player, level with him",
                                                      false,
                                                      {false, true, false},
                                                      EndingCase::Contact,
                                                      -11.0f,
                                                      false,
                                                      -11.0f,
                                                      PointEnding::SecondBounce,
                                                      false},
                                           EndingCase{"the player's free ball meets the net",
                                                      true,
                                                      {true, false, true},
                                                      EndingCase::Contact,
                                                      0.02f,
                                                      true,
                                                      kOpponentZ,
                                                      PointEnding::Net,
                                                      true},
                                           EndingCase{"the opponent's ball never crosses and lands on its own half",
                                                      true,
                                                      {true, false},
                                                      EndingCase::Contact,
                                                      3.0f,
                                                      false,
                                                      kPlayerZ,
                                                      PointEnding::Net,
                                                      false},
                                           EndingCase{"the player runs across the net after his serve",
                                                      true,
                                                      {true},
                                                      EndingCase::Invasion,
                                                      0,
                                                      false,
                                                      kOpponentZ,
                                                      PointEnding::CourtInvasion,
                                                      true}),
                         [](const auto& p) { return CaseName(p.param.what); });

// A short match, scripted point by point, and the figures the match-over screen shows.
TEST_F(PointEndingsTest, MatchFiguresFollowThePoints) {
    // No receiver position is scripted: both sides stay at z -11 and 11 from the set-up, so a
    // contact at 12.5 or -12.5 is past the receiver and one at -6 is short of him.
    struct Scripted {
        bool playerServes, playerWon;
        std::vector<bool> strokes;
        bool out;
        float contactZ;
    } const points[] = {
        {true, true, {true}, false, 10.0f},                       // the player's unreturned serve
        {true, true, {true, false}, true, 0},                     // the opponent's return out
        {true, false, {true}, true, 0},                           // the player's serve out
        {false, true, {false, true, false, true}, false, 12.5f},  // the player's winner past, 4 strokes
        {false, false, {false, true, false}, false, -6.0f},       // the opponent's ball drops short
        {false, false, {false, true, false, true, false, true, false}, false, -12.5f},  // 7 strokes, past the player
    };
    // All the points go to the same PointEndings object, so the record grows by one each round.
    // BeginPoint has to start each point afresh, or strokes would carry over and spoil the rally
    // lengths.
    for (const Scripted& s : points) {
        endings->BeginPoint(s.playerServes);
        for (bool byPlayer : s.strokes)
            GameModel::OnBallStruck.Invoke(byPlayer ? BallStriker::Player : BallStriker::Opponent);
        // For a point that ends out, contactZ is not used. As in the test above, the flag sent is
        // true when the opponent hit last.
        if (s.out)
            GameModel::OnBallOut.Invoke(!s.strokes.back());
        else
            GameModel::OnBallContact.Invoke(Vector3{0, 0, s.contactZ}, false);
        // The winner is told by the script and not worked out from the ending, so each row's
        // playerWon has to agree with its strokes and its landing place.
        endings->EndPoint(s.playerWon);
    }
    const auto& record = endings->points();
    ASSERT_EQ(record.size(), 6u);
    // Figures gets the whole record and the side to count for, and both sides are read from the
    // same six points.
    const PointEndings::SideFigures me = PointEndings::Figures(record, true);
    const PointEndings::SideFigures them = PointEndings::Figures(record, false);
    EXPECT_EQ(me.pointsWon, 3);
    EXPECT_EQ(them.pointsWon, 3);
    // The player serves the first three points and wins two of them. The opponent serves the last
    // three and also wins two, so this count needs both the server and the winner of a point.
    EXPECT_EQ(me.pointsWonOnServe, 2);
    EXPECT_EQ(them.pointsWonOnServe, 2);
    // A ball out is charged to the side that hit it: the third point to the player, the second to
    // the opponent.
    EXPECT_EQ(me.ballsOut, 1);
    EXPECT_EQ(them.ballsOut, 1);
    EXPECT_EQ(me.winners, 2);    // the unreturned serve and the winner past
    EXPECT_EQ(them.winners, 1);  // past the player; the short drop is not one
    // The serve is counted in the rally, so the last point's seven strokes give 7.
    EXPECT_EQ(PointEndings::LongestRally(record), 7);
}
}  // namespace
