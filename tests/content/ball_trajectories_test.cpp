/*
 * Checks the point chains that lobs, slices and volleys fly along, first as plain geometry and
 * then in play. The fixture places a copy of a shot's template at a hitter's position, turned
 * toward an aim, and the tests read its points to judge height, net clearance and where it comes
 * down. The last suite hits the ball along each chain from both ends and follows it through
 * landing, scoring and coming to rest. In all of them the net lies at z = 0, the player's half at
 * negative z and the opponent's at positive z.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/core/ball_test_support.h"
#include "tests/case_names.h"

namespace {
// The order matters: ShapesDiffer, the machine's serve, kShotNames and Flight::shot pick shots by
// index, 0 for the lob, 1 for the slice, 2 for the volley.
const char* const kShots[] = {"Game/TennisBallPoints/LobPoints", "Game/TennisBallPoints/SlicePoints",
                              "Game/TennisBallPoints/VolleyPoints"};

// An area of the ground seen from above; height is ignored. The edges belong to it, so a ball
// centred exactly on a line is in.
struct Rect {
    float minX, maxX, minZ, maxZ;
    bool Contains(const Vector3& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
};

class Trajectories : public BallTest {
protected:
    // A copy of the template placed at a hitter's feet (at shadow height) and turned toward the
    // aim, keeping only the heading, as the hitters do.
    BallTrajectory* Place(const char* path, Vector3 from, Vector3 aim) {
        from.y = court->ShadowPosY->position().y;
        GameObject* copy = GameFactory::Create(path, from);
        if (!copy) return nullptr;
        // The aim is lowered to the copy's own height so that the turn has no tilt, and the next
        // line keeps only the angle about the vertical axis. A tilted copy would raise or sink the
        // whole chain.
        copy->transform()->LookAt({aim.x, from.y, aim.z});
        copy->transform()->SetEulerAngles({0, copy->transform()->eulerAngles().y, 0});
        return copy->GetComponent<BallTrajectory>();
    }
    // A point that cannot be read is recorded as a failure, and the test goes on with whatever p
    // holds, which starts as the origin.
    static Vector3 At(BallTrajectory* t, int i) {
        Vector3 p(0);
        EXPECT_TRUE(t->PointPosition(i, p));
        return p;
    }
    // Every stretch of the flight the ball would be judged on (low, before its bounce is over)
    // lies inside the rectangle.
    static void ExpectLowFlightInside(BallTrajectory* t, const Rect& r, const std::string& what) {
        // The index where checking ends: three points past the bounce, or the chain's last point
        // if that comes first. With the bounce at 5 and 12 points it is min(11, 8) = 8, so the
        // last stretch runs from point 7 to point 8.
        const int last = std::min(t->PointCount() - 1, t->PointOfFirstBounce + 3);
        for (int i = 0; i < last; ++i)
            for (int k = 0; k <= 20; ++k) {
                // Each stretch is sampled at 21 places, both ends included, as a chain may leave
                // the area between two points that are themselves inside.
                Vector3 p = Vec3::Lerp(At(t, i), At(t, i + 1), static_cast<float>(k) / 20.0f);
                // The ball's radius of 0.3 plus a margin of 0.1: only samples this close to the
                // ground have to be inside.
                if (p.y < 0.4f) {
                    EXPECT_TRUE(r.Contains(p)) << what << " low at " << p.x << ", " << p.z;
                }
            }
    }
    // Metres from the centre of a singles court: half of its 8.23 width, half of its 23.77 length,
    // and the distance from net to service line.
    static constexpr float kHalfWidth = 4.115f, kBaseline = 11.885f, kServiceLine = 6.40f;
};

TEST_F(Trajectories, ChainsRiseComeDownAtTheirBounceAndGoOn) {
    for (const char* path : kShots) {
        BallTrajectory* t = Place(path, {0, 0, -kBaseline}, {0, 0, kBaseline / 2});
        ASSERT_NE(t, nullptr) << path;
        const int b = t->PointOfFirstBounce;
        // Makes sure that point b + 3 exists, the furthest one ExpectLowFlightInside looks at.
        ASSERT_GE(t->PointCount(), b + 4) << path << ": at least three points past the bounce";
        EXPECT_GT(At(t, 1).y, At(t, 0).y) << path << " rises";
        EXPECT_LT(At(t, b).y, 0.3f + 0.1f) << path << " reaches the ground at its bounce";
        for (int i = 0; i < t->PointCount(); ++i) {
            EXPECT_LT(At(t, i).y, 15.0f) << path;
            if (i != b) {
                EXPECT_GT(At(t, i).y, 0.4f) << path << " touches the ground only at its bounce, point " << i;
            }
        }
    }
}

TEST_F(Trajectories, FromThePlayersBaselineEachLandsInTheFarHalfOverTheNet) {
    const Rect farHalf{-kHalfWidth, kHalfWidth, 0.0f, kBaseline};
    for (const char* path : kShots) {
        BallTrajectory* t = Place(path, {0, 0, -kBaseline}, {0, 0, kBaseline / 2});
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(farHalf.Contains(At(t, t->PointOfFirstBounce))) << path;
        ExpectLowFlightInside(t, farHalf, path);
        // Over the net (0.914 at its centre) with the ball's 0.3 radius to spare.
        for (int i = 0; i + 1 < t->PointCount(); ++i) {
            Vector3 a = At(t, i), c = At(t, i + 1);
            // Finds the stretch that crosses the net. With one side inclusive and the other
            // strict, a point exactly at z = 0 is not counted twice, and c.z - a.z is above zero,
            // so the division is sound.
            if (a.z <= 0 && c.z > 0) {
                // The height at z = 0 on the straight line between the points: from z = -2 at
                // height 2 to z = 3 at height 3, 2/5 of the way gives 2.4. The bound of 1.25 lies
                // just above 0.914 + 0.3 = 1.214.
                EXPECT_GT(a.y + (c.y - a.y) * (-a.z / (c.z - a.z)), 1.25f) << path;
            }
        }
    }
}

TEST_F(Trajectories, ShapesDiffer) {
    // A lob is high and deep, a slice low, a volley short.
    float apex[3] = {0, 0, 0}, depth[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) {
        // The three share one start and one heading along z, so the z of the bounce is directly
        // the length of the shot.
        BallTrajectory* t = Place(kShots[s], {0, 0, 0}, {0, 0, 10});
        // Only up to the first bounce, so that a high rebound cannot pass for the height of the
        // shot.
        for (int i = 0; i <= t->PointOfFirstBounce; ++i) apex[s] = std::max(apex[s], At(t, i).y);
        depth[s] = At(t, t->PointOfFirstBounce).z;
    }
    EXPECT_GT(apex[0], apex[2]);
    EXPECT_GT(apex[2], apex[1]);
    EXPECT_GT(depth[0], depth[1]);
    EXPECT_GT(depth[1], depth[2]);
}

TEST_F(Trajectories, ServesLandInTheServiceBoxAimedAt) {
    struct Serve {
        const char* from;
        const char* target;
        Rect box;
    };
    // Where each serve starts, the marker it aims at and the box it must land in. The player's
    // serves go to positive z, the opponent's to negative z, and x = 0 divides the two boxes on
    // each side.
    const Serve serves[] = {
        {"ServePosA", "PlayerServeTargetA", {-kHalfWidth, 0, 0, kServiceLine}},
        {"ServePosB", "PlayerServeTargetB", {0, kHalfWidth, 0, kServiceLine}},
        {"OpponentServePosA", "OpponentServeTargetB", {0, kHalfWidth, -kServiceLine, 0}},
        {"OpponentServePosB", "OpponentServeTargetA", {-kHalfWidth, 0, -kServiceLine, 0}},
    };
    for (const Serve& s : serves) {
        // The serve markers may be hidden; the match flow holds them.
        GameObject* marker = std::string(s.from) == "ServePosA"   ? gm->_servePosA
                             : std::string(s.from) == "ServePosB" ? gm->_servePosB
                                                                  : GameObject::Find(s.from);
        ASSERT_NE(marker, nullptr) << s.from;
        const Vector3 from = marker->transform()->position();
        const Vector3 target = GameObject::Find(s.target)->transform()->position();
        // Every shape is tried from every serving place, so each of the three has to fit the
        // service box.
        for (const char* path : kShots) {
            BallTrajectory* t = Place(path, from, target);
            const std::string what = std::string(path) + " from " + s.from;
            EXPECT_TRUE(s.box.Contains(At(t, t->PointOfFirstBounce))) << what;
            ExpectLowFlightInside(t, s.box, what);
        }
    }
}

TEST_F(Trajectories, TheMachinesServeLandsInThePlayersHalf) {
    BallTrajectory* t = Place(kShots[1], court->TrainingMachinePos->position(),
                              court->OpponentNormalServeCenter->position());
    ExpectLowFlightInside(t, {-kHalfWidth, kHalfWidth, -kBaseline, 0}, "machine serve");
}

// Hit along each chain in the match scene: the ball flies it, is set free, lands, decides the
// point by the half it lands on, and comes to rest under the physics engine.
struct Flight {
    int shot;
    bool byPlayer;
};
const char* const kShotNames[] = {"Lob", "Slice", "Volley"};
// Gives names such as LobByThePlayer. It serves both the test list and the printed parameter, so a
// failure shows the same words in both places.
std::string FlightName(const Flight& f) { return std::string(kShotNames[f.shot]) + (f.byPlayer ? "ByThePlayer" : "ByTheOpponent"); }
void PrintTo(const Flight& f, std::ostream* os) { *os << FlightName(f); }

class FlightEndToEnd : public Trajectories, public ::testing::WithParamInterface<Flight> {};

TEST_P(FlightEndToEnd, FliesLandsScoresAndRests) {
    const Flight f = GetParam();
    // The sign of the hitter's half. For the player it is -1: the hitter stands at z = -12.385,
    // half a metre behind the baseline, and aims at z = 5.9425 in the other half. For the opponent
    // both are mirrored.
    const float side = f.byPlayer ? -1.0f : 1.0f;
    const Vector3 hitter{0.5f, 0, side * (kBaseline + 0.5f)};
    BallTrajectory* t = Place(kShots[f.shot], hitter, {0, 0, -side * kBaseline / 2});
    GameModel::TennisGameState = f.byPlayer ? TennisGameState::BallFlyToOpponent : TennisGameState::BallFlyToPlayer;
    // The ball starts a metre up and 0.6 in front of the hitter, on the side toward the net.
    PlaceBall(hitter + Vector3(0, 1.0f, -side * 0.6f));
    Hit(t);
    float maxY = 0;
    int frames = 0;
    // Stepped one at a time so that the highest point is not missed, and for 600 steps at most: a
    // ball that does not finish its chain fails the check below instead of hanging the test.
    while (Flying() && frames++ < 600) {
        Step(1);
        maxY = std::max(maxY, ball->transform()->position().y);
    }
    ASSERT_TRUE(Free()) << "the chain was flown to its end";
    EXPECT_FALSE(TennisBall::OutOfBounds);
    EXPECT_GT(maxY, 1.5f);
    frames = 0;
    while (Player1Points() + Player2Points() == 0 && frames++ < 600) Step(1);
    EXPECT_EQ(Player1Points(), f.byPlayer ? 1 : 0) << "a shot in and not returned wins its hitter the point";
    EXPECT_EQ(Player2Points(), f.byPlayer ? 0 : 1);
    EXPECT_LT(ball->transform()->position().y, 0.8f) << "decided as it met the ground";
    // The ball lies in the receiver's half when the point is decided: positive z after the
    // player's shot, negative z after the opponent's.
    EXPECT_EQ(ball->transform()->position().z > 0, f.byPlayer);

    // Keep the flow from serving again, and watch the ball settle.
    gm->CancelInvoke(&MatchFlow::OnNextRound);
    // Time enough to settle. At rest the centre is one radius, 0.3, above the ground, and the
    // total must still be the single point given at the first landing.
    StepSeconds(6.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.02f);
    EXPECT_LT(glm::length(rb->velocity()), 0.1f);
    EXPECT_EQ(Player1Points() + Player2Points(), 1) << "later bounces decide nothing";
}

INSTANTIATE_TEST_SUITE_P(Trajectories, FlightEndToEnd,
                         ::testing::Values(Flight{0, true}, Flight{1, true}, Flight{2, true}, Flight{0, false},
                                           Flight{1, false}, Flight{2, false}),
                         [](const auto& p) { return FlightName(p.param); });
}  // namespace
