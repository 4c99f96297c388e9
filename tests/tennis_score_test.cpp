/*
 * Plays the scoring rules on bare TennisScore objects, with no scene or engine. A point is first
 * added, by hand or through the AddPoint methods, and ApplyEndOfPoint then judges the totals as
 * they stand, returns an outcome and resets what that outcome ends. The serve tests take the other
 * path: NextServeIsPlayer1 names the server and, in a tie-break, moves the rotation on, while
 * Player1ServesNextPoint answers without moving it. State is public, so a test can start in the
 * middle of a match by setting the fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tennis_score.h"

TEST(TennisScorePoints, NamesFollowTennisCalls) {
    struct Case {
        int own, other;
        const char* name;
    } cases[] = {
        {0, 0, "0"},  {1, 0, "15"}, {2, 3, "30"}, {3, 2, "40"}, {3, 3, "40"}, {4, 3, "AD"},
        {3, 4, "-"},  {5, 4, "AD"}, {4, 4, "40"}, {4, 5, "-"},  {-1, 0, "40"}, {-3, 5, "40"},
    };
    // From 3-3 on, the name depends on the difference: 4-3 and 5-4 both read AD, 4-4 falls back to
    // 40. The two rows with a negative own count expect 40 as well, whatever the other side has.
    for (const auto& c : cases) EXPECT_STREQ(TennisScore::PointsName(c.own, c.other), c.name) << c.own << "-" << c.other;
    TennisScore s;
    s.PointsPlayer1 = 5;
    s.PointsPlayer2 = 4;
    EXPECT_EQ(s.GetPointsStringPlayer1(), "AD");
    EXPECT_EQ(s.GetPointsStringPlayer2(), "-");
}

TEST(TennisScorePoints, AddPointCountsTieBreakPointsDuringATieBreak) {
    TennisScore s;
    s.AddPointPlayer1();
    s.AddPointPlayer2();
    s.AddPointPlayer2();
    EXPECT_EQ(s.PointsPlayer1, 1);
    EXPECT_EQ(s.PointsPlayer2, 2);
    s.TieBreak = true;
    s.AddPointPlayer1();
    // The ordinary count must stay at 1 here: during a tie-break the same call feeds the other
    // pair of counters.
    EXPECT_EQ(s.PointsPlayer1, 1);
    EXPECT_EQ(s.TieBreakPointsPlayer1, 1);
}

using O = TennisScore::Outcome;

// One row: the score handed to ApplyEndOfPoint and what must come back. Points and tie-break
// points already include the point just played, while games and sets are those before it. So games
// 4-3 with points 4-0 and M=4 become 5-3 inside the call, which takes the set and, with S=1, the
// match.
struct EndCase {
    const char* what;
    int M, S;
    int p1, p2, g1, g2, s1, s2;
    bool tieBreak;
    int tb1, tb2;
    O outcome;
    bool player1Won;
};

class EndOfPoint : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfPoint, Decides) {
    const EndCase& c = GetParam();
    TennisScore s;
    s.PointsPlayer1 = c.p1;
    s.PointsPlayer2 = c.p2;
    s.GamesPlayer1 = c.g1;
    s.GamesPlayer2 = c.g2;
    s.SetsPlayer1 = c.s1;
    s.SetsPlayer2 = c.s2;
    s.TieBreak = c.tieBreak;
    s.TieBreakPointsPlayer1 = c.tb1;
    s.TieBreakPointsPlayer2 = c.tb2;
    // Starts away from zero so that both results can be told apart: 4 if the point was merely
    // counted, 0 if the count was reset.
    s.RoundCount = 3;
    TennisScore::PointResult r = s.ApplyEndOfPoint(c.M, c.S);
    EXPECT_EQ(static_cast<int>(r.outcome), static_cast<int>(c.outcome)) << c.what;
    // These three outcomes have no winner to report, so the false in their rows is a filler and is
    // not compared.
    if (c.outcome != O::PointPlayed && c.outcome != O::TieBreakGoesOn && c.outcome != O::TieBreakStarts) {
        EXPECT_EQ(r.player1Won, c.player1Won) << c.what;
    }
    if (c.outcome == O::PointPlayed || c.outcome == O::TieBreakGoesOn) {
        EXPECT_EQ(s.RoundCount, 4) << c.what;  // the point's serve counted, nothing reset mid-game
    } else {
        EXPECT_EQ(s.RoundCount, 0) << c.what;  // a won game or tie-break: the next starts on side A
    }
}

// The rows sit on both sides of each limit: with M=6, 6-4 is just another game, 7-5 takes the set
// and 6-6 opens a tie-break; there 7-6 goes on and 8-6 wins. Test names use the row's index
// because the descriptions contain spaces and punctuation, which gtest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Table, EndOfPoint,
    ::testing::Values(
        EndCase{"4-2 in points wins the game", 4, 1, 4, 2, 0, 0, 0, 0, false, 0, 0, O::GameWon, true},
        EndCase{"4-3 goes on", 4, 1, 4, 3, 0, 0, 0, 0, false, 0, 0, O::PointPlayed, false},
        EndCase{"5-3 wins", 4, 1, 5, 3, 0, 0, 0, 0, false, 0, 0, O::GameWon, true},
        EndCase{"opponent 2-4", 4, 1, 2, 4, 0, 0, 0, 0, false, 0, 0, O::GameWon, false},
        EndCase{"M=4: 5-3 in games wins the one-set match", 4, 1, 4, 0, 4, 3, 0, 0, false, 0, 0, O::MatchWon, true},
        EndCase{"M=4: 4-4 starts a tie-break", 4, 1, 4, 0, 3, 4, 0, 0, false, 0, 0, O::TieBreakStarts, false},
        EndCase{"M=4: 4-3 is only a game", 4, 1, 4, 0, 3, 3, 0, 0, false, 0, 0, O::GameWon, true},
        EndCase{"M=4 best of three: first set", 4, 2, 0, 4, 3, 4, 0, 0, false, 0, 0, O::SetWon, false},
        EndCase{"M=6: 6-4 does not end the set", 6, 2, 4, 0, 5, 4, 0, 0, false, 0, 0, O::GameWon, true},
        EndCase{"M=6: 7-5 does", 6, 2, 4, 0, 6, 5, 0, 0, false, 0, 0, O::SetWon, true},
        EndCase{"M=6: 6-6 starts a tie-break", 6, 2, 0, 4, 6, 5, 0, 0, false, 0, 0, O::TieBreakStarts, false},
        EndCase{"M=6: second set won by the opponent wins", 6, 2, 0, 4, 3, 6, 1, 1, false, 0, 0, O::MatchWon, false},
        EndCase{"M=1: 2-0 in games wins the set", 1, 1, 4, 0, 1, 0, 0, 0, false, 0, 0, O::MatchWon, true},
        EndCase{"M=1: 1-1 starts a tie-break", 1, 1, 0, 4, 1, 0, 0, 0, false, 0, 0, O::TieBreakStarts, false},
        EndCase{"tie-break 7-6 goes on", 6, 2, 0, 0, 6, 6, 0, 0, true, 7, 6, O::TieBreakGoesOn, false},
        EndCase{"tie-break 8-6 wins the set", 6, 2, 0, 0, 6, 6, 0, 0, true, 8, 6, O::TieBreakWon, true},
        EndCase{"tie-break 5-7 wins the set for the opponent", 6, 2, 0, 0, 6, 6, 0, 0, true, 5, 7, O::TieBreakWon, false},
        EndCase{"tie-break 6-6 goes on", 6, 2, 0, 0, 6, 6, 0, 0, true, 6, 6, O::TieBreakGoesOn, false},
        EndCase{"tie-break that wins the match", 6, 2, 0, 0, 6, 6, 1, 0, true, 7, 5, O::MatchWon, true}),
    [](const auto& p) { return "Case" + std::to_string(p.index); });

// Points of 4-0 win the game. The serve counters are given values beforehand, so the zeros below
// show a real reset.
TEST(TennisScoreRules, GameWonResetsPointsAndCountsTheGame) {
    TennisScore s;
    s.PointsPlayer1 = 4;
    s.RoundCount = 5;
    s.TieBreakServeCounter = 1;
    s.ApplyEndOfPoint(6, 2);
    EXPECT_EQ(s.GamesPlayer1, 1);
    EXPECT_EQ(s.GamesCount, 1);
    EXPECT_EQ(s.PointsPlayer1, 0);
    EXPECT_EQ(s.RoundCount, 0);
    EXPECT_EQ(s.TieBreakServeCounter, 0);
}

TEST(TennisScoreRules, TieBreakKeepsGamesAtMAllAndASecondOneStartsFromZero) {
    TennisScore s;
    s.GamesPlayer1 = 6;
    s.GamesPlayer2 = 5;
    s.PointsPlayer2 = 4;
    EXPECT_EQ(s.ApplyEndOfPoint(6, 2).outcome, O::TieBreakStarts);
    EXPECT_TRUE(s.TieBreak);
    // TieBreak was set by the call above, so these seven go to the tie-break count and make it
    // 7-0. One ApplyEndOfPoint afterwards is enough, since it judges the totals.
    for (int i = 0; i < 7; ++i) s.AddPointPlayer1();
    EXPECT_EQ(s.ApplyEndOfPoint(6, 2).outcome, O::TieBreakWon);
    // Winning the tie-break adds a set but no game: the score stays 6-6 rather than 7-6.
    EXPECT_EQ(s.GamesPlayer1, 6);
    EXPECT_EQ(s.GamesPlayer2, 6);
    EXPECT_EQ(s.SetsPlayer1, 1);
    EXPECT_FALSE(s.TieBreak);
    // The won tie-break itself clears its points and counters, so the next set's serves and a
    // later tie-break start afresh.
    EXPECT_EQ(s.TieBreakPointsPlayer1, 0);
    EXPECT_EQ(s.TieBreakTotalServeCounter, 0);
    EXPECT_EQ(s.TieBreakServeCounter, 0);
    EXPECT_EQ(s.RoundCount, 0);
}

TEST(TennisScoreServe, OutsideATieBreakTheGamesParityNamesTheServer) {
    TennisScore s;
    for (int games = 0; games < 6; ++games) {
        s.GamesCount = games;
        EXPECT_EQ(s.NextServeIsPlayer1(), games % 2 == 0) << games;
    }
}

TEST(TennisScoreServe, TieBreakRotationIsOneThenTwoEach) {
    for (int games : {8, 9}) {  // even: the player serves first; odd: the opponent
        TennisScore s;
        s.TieBreak = true;
        s.GamesCount = games;
        bool first = games % 2 == 0;
        // For 8 games this reads player, opponent twice, player twice, opponent twice; for 9 the
        // sides swap.
        const bool expected[] = {first, !first, !first, first, first, !first, !first};
        for (int i = 0; i < 7; ++i) {
            // Asking ahead changes nothing and tells what the serve rule will answer.
            EXPECT_EQ(s.Player1ServesNextPoint(), expected[i]) << "games " << games << " point " << i;
            EXPECT_EQ(s.Player1ServesNextPoint(), expected[i]);
            EXPECT_EQ(s.NextServeIsPlayer1(), expected[i]) << "games " << games << " point " << i;
        }
        // The loop asked 21 times, but the 14 look-ahead calls must leave the counter alone.
        EXPECT_EQ(s.TieBreakTotalServeCounter, 7);
    }
}
