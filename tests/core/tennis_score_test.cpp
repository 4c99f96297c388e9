/*
 * Checks the scoring rules on plain objects, without a scene: a test sets the counters, or adds
 * points, and then asks what the score has become. In play the order is to add the point, then
 * call ApplyEndOfPoint, which turns points into games, games into sets and sets into a match, and
 * then ask who serves. Tie-break points have counters of their own, chosen by the TieBreak flag.
 * The result returned by ApplyEndOfPoint keeps what the score itself clears, and SetStatistic is
 * built from both.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tennis_score.h"
#include "tests/case_names.h"

// The name depends on both sides' points. Four points read AD against 3 but 40 against 4, and the
// side that is behind reads "-" instead of 40. Negative points read 40 as well.
TEST(TennisScorePoints, NamesFollowTennisCalls) {
    struct Case {
        int own, other;
        const char* name;
    } cases[] = {
        {0, 0, "0"},  {1, 0, "15"}, {2, 3, "30"}, {3, 2, "40"}, {3, 3, "40"}, {4, 3, "AD"},
        {3, 4, "-"},  {5, 4, "AD"}, {4, 4, "40"}, {4, 5, "-"},  {-1, 0, "40"}, {-3, 5, "40"},
    };
    for (const auto& c : cases) EXPECT_STREQ(TennisScore::PointsName(c.own, c.other), c.name) << c.own << "-" << c.other;
    // The two getters must pass the points in opposite order, own points first: 5-4 reads AD for
    // player 1 and "-" for player 2.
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
    // From here the same call feeds the other counter, and the ordinary points stay at 1.
    s.TieBreak = true;
    s.AddPointPlayer1();
    EXPECT_EQ(s.PointsPlayer1, 1);
    EXPECT_EQ(s.TieBreakPointsPlayer1, 1);
}

using O = TennisScore::Outcome;

// The counters describe the moment just after the point was added and before it is judged. Points
// therefore include the last one, while games and sets do not yet include what it wins.
struct EndCase {
    const char* what;
    int M, S;
    int p1, p2, g1, g2, s1, s2;
    bool tieBreak;
    int tb1, tb2;
    O outcome;
    // Checked only when something was won. In the rows that go on or start a tie-break it is just
    // a filler.
    bool player1Won;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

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
    // A starting value other than 0 makes both results visible: 4 when the game goes on, 0 when
    // the next one starts.
    s.RoundCount = 3;
    TennisScore::PointResult r = s.ApplyEndOfPoint(c.M, c.S);
    EXPECT_EQ(static_cast<int>(r.outcome), static_cast<int>(c.outcome)) << c.what;
    if (c.outcome != O::PointPlayed && c.outcome != O::TieBreakGoesOn && c.outcome != O::TieBreakStarts) {
        EXPECT_EQ(r.player1Won, c.player1Won) << c.what;
    }
    if (c.outcome == O::PointPlayed || c.outcome == O::TieBreakGoesOn) {
        EXPECT_EQ(s.RoundCount, 4) << c.what;  // the point's serve counted, nothing reset mid-game
    } else {
        EXPECT_EQ(s.RoundCount, 0) << c.what;  // a won game or tie-break: the next starts on side A
    }
}

// Games are given before the won one is added: M 6 with 5-4 becomes 6-4, which does not end the
// set, while 6-5 becomes 7-5, which does. A set that also decides the match is reported as
// MatchWon, so 5-3 with M 4 is MatchWon when S is 1, and the mirrored 3-5 is only SetWon when S is
// 2. The same holds for a tie-break: 7-5 at one set up gives MatchWon and not TieBreakWon.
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
    [](const auto& p) { return CaseName(p.param.what); });

// Four points to none wins the game. The two serve counters start at values other than 0, so their
// zeros afterwards can come only from the reset.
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

// One score object is carried through the whole passage. The opponent's fourth point makes 6-5
// into 6-6, which starts the tie-break, and seven points by the player then end it.
TEST(TennisScoreRules, AWonTieBreakIsTheSetsLastGameAndASecondOneStartsFromZero) {
    TennisScore s;
    s.GamesPlayer1 = 6;
    s.GamesPlayer2 = 5;
    s.PointsPlayer2 = 4;
    EXPECT_EQ(s.ApplyEndOfPoint(6, 2).outcome, O::TieBreakStarts);
    EXPECT_TRUE(s.TieBreak);
    // The tie-break flag is already set, so these count as tie-break points and give 7-0.
    for (int i = 0; i < 7; ++i) s.AddPointPlayer1();
    const TennisScore::PointResult r = s.ApplyEndOfPoint(6, 2);
    EXPECT_EQ(r.outcome, O::TieBreakWon);
    // Recorded 7-6, the tie-break's 7-0 kept with it.
    EXPECT_EQ(s.GamesPlayer1, 7);
    EXPECT_EQ(s.GamesPlayer2, 6);
    // The result is the place to read the tie-break's points from, because the score has already
    // cleared its own by the time the call returns. The games are still there at 7-6.
    EXPECT_EQ(r.tieBreakPointsPlayer1, 7);
    EXPECT_EQ(r.tieBreakPointsPlayer2, 0);
    EXPECT_EQ(s.SetsPlayer1, 1);
    EXPECT_FALSE(s.TieBreak);
    // The won tie-break itself clears its points and counters, so the next set's serves and a
    // later tie-break start afresh.
    EXPECT_EQ(s.TieBreakPointsPlayer1, 0);
    EXPECT_EQ(s.TieBreakTotalServeCounter, 0);
    EXPECT_EQ(s.TieBreakServeCounter, 0);
    EXPECT_EQ(s.RoundCount, 0);
}

// An even number of games played means player 1 serves next, so the serve changes with each game.
TEST(TennisScoreServe, OutsideATieBreakTheGamesParityNamesTheServer) {
    TennisScore s;
    for (int games = 0; games < 6; ++games) {
        s.GamesCount = games;
        EXPECT_EQ(s.NextServeIsPlayer1(), games % 2 == 0) << games;
    }
}

// NextServeIsPlayer1 moves the rotation on by one point, while Player1ServesNextPoint only looks
// ahead. That is why the latter is asked twice before each real step.
TEST(TennisScoreServe, TieBreakRotationIsOneThenTwoEach) {
    for (int games : {8, 9}) {  // even: the player serves first; odd: the opponent
        TennisScore s;
        s.TieBreak = true;
        s.GamesCount = games;
        bool first = games % 2 == 0;
        // With 8 games played this reads player, opponent twice, player twice, opponent twice.
        // With 9 games the sides are swapped.
        const bool expected[] = {first, !first, !first, first, first, !first, !first};
        for (int i = 0; i < 7; ++i) {
            // Asking ahead changes nothing and tells what the serve rule will answer.
            EXPECT_EQ(s.Player1ServesNextPoint(), expected[i]) << "games " << games << " point " << i;
            EXPECT_EQ(s.Player1ServesNextPoint(), expected[i]);
            EXPECT_EQ(s.NextServeIsPlayer1(), expected[i]) << "games " << games << " point " << i;
        }
        // Seven after 21 questions: only the call that takes the serve is counted.
        EXPECT_EQ(s.TieBreakTotalServeCounter, 7);
    }
}

// Tie-break scores, both sides: first to 7 with two clear points, and a won tie-break is
// recorded as the set's last game with its own points kept.
struct TieBreakEnd {
    int tb1, tb2;
    enum { GoesOn, PlayerWins, OpponentWins } result;
};

void PrintTo(const TieBreakEnd& c, std::ostream* os) { *os << "tie-break at " << c.tb1 << "-" << c.tb2; }

class TieBreakEnds : public ::testing::TestWithParam<TieBreakEnd> {};

TEST_P(TieBreakEnds, FirstToSevenByTwoAndTheSetIsRecordedForItsWinner) {
    const TieBreakEnd& c = GetParam();
    // The tie-break rule must not depend on M, so each score is tried in a set tied at 4-4 and in
    // one tied at 6-6.
    for (int M : {4, 6}) {
        TennisScore s;
        s.GamesPlayer1 = s.GamesPlayer2 = M;
        s.GamesCount = 2 * M;
        s.TieBreak = true;
        s.TieBreakPointsPlayer1 = c.tb1;
        s.TieBreakPointsPlayer2 = c.tb2;
        // Two sets are needed for the match here, so winning this first one is reported as
        // TieBreakWon and not as MatchWon.
        const TennisScore::PointResult r = s.ApplyEndOfPoint(M, 2);
        const std::string what = std::to_string(c.tb1) + "-" + std::to_string(c.tb2) + " with M = " + std::to_string(M);
        // While the tie-break goes on, the call must leave the flag, the sets and the games as
        // they were.
        if (c.result == TieBreakEnd::GoesOn) {
            EXPECT_EQ(r.outcome, O::TieBreakGoesOn) << what;
            EXPECT_TRUE(s.TieBreak) << what;
            EXPECT_EQ(s.SetsPlayer1 + s.SetsPlayer2, 0) << what;
            EXPECT_EQ(s.GamesPlayer1, M) << what;
            EXPECT_EQ(s.GamesPlayer2, M) << what;
            continue;
        }
        const bool playerWins = c.result == TieBreakEnd::PlayerWins;
        EXPECT_EQ(r.outcome, O::TieBreakWon) << what;
        EXPECT_EQ(r.player1Won, playerWins) << what;
        EXPECT_FALSE(s.TieBreak) << what;
        EXPECT_EQ(s.SetsPlayer1, playerWins ? 1 : 0) << what;
        EXPECT_EQ(s.SetsPlayer2, playerWins ? 0 : 1) << what;
        // The tie-break counts as one more game for its winner: from 6-6 the set ends 7-6 or 6-7.
        EXPECT_EQ(s.GamesPlayer1, playerWins ? M + 1 : M) << what;
        EXPECT_EQ(s.GamesPlayer2, playerWins ? M : M + 1) << what;
        EXPECT_EQ(r.tieBreakPointsPlayer1, c.tb1) << what;
        EXPECT_EQ(r.tieBreakPointsPlayer2, c.tb2) << what;
        // Built from the games in the score and the points in the result, since the score's own
        // tie-break points are cleared on a win.
        const SetStatistic set(s.GamesPlayer1, s.GamesPlayer2, r.tieBreakPointsPlayer1, r.tieBreakPointsPlayer2);
        EXPECT_TRUE(set.WonInTieBreak()) << what;
        // For 12-10 this is 10, whichever side won.
        EXPECT_EQ(set.TieBreakLoserPoints(), std::min(c.tb1, c.tb2)) << what;
    }
}

// The pairs enclose both conditions: 6-0 leads by enough but is short of seven, 7-6 has seven but
// leads by one, and 7-5 meets both. Each score also appears mirrored, so a rule that favoured one
// side would show.
INSTANTIATE_TEST_SUITE_P(
    BothSides, TieBreakEnds,
    ::testing::Values(TieBreakEnd{6, 0, TieBreakEnd::GoesOn}, TieBreakEnd{0, 6, TieBreakEnd::GoesOn},
                      TieBreakEnd{6, 4, TieBreakEnd::GoesOn}, TieBreakEnd{4, 6, TieBreakEnd::GoesOn},
                      TieBreakEnd{6, 5, TieBreakEnd::GoesOn}, TieBreakEnd{5, 6, TieBreakEnd::GoesOn},
                      TieBreakEnd{7, 6, TieBreakEnd::GoesOn}, TieBreakEnd{6, 7, TieBreakEnd::GoesOn},
                      TieBreakEnd{9, 8, TieBreakEnd::GoesOn}, TieBreakEnd{8, 9, TieBreakEnd::GoesOn},
                      TieBreakEnd{7, 0, TieBreakEnd::PlayerWins}, TieBreakEnd{0, 7, TieBreakEnd::OpponentWins},
                      TieBreakEnd{7, 5, TieBreakEnd::PlayerWins}, TieBreakEnd{5, 7, TieBreakEnd::OpponentWins},
                      TieBreakEnd{8, 6, TieBreakEnd::PlayerWins}, TieBreakEnd{6, 8, TieBreakEnd::OpponentWins},
                      TieBreakEnd{12, 10, TieBreakEnd::PlayerWins}, TieBreakEnd{10, 12, TieBreakEnd::OpponentWins}),
    [](const auto& p) { return std::to_string(p.param.tb1) + "to" + std::to_string(p.param.tb2); });

// With only the games given there are no tie-break points to tell of, so the loser's count is 0.
TEST(SetStatistic, AStraightSetHasNoTieBreak) {
    const SetStatistic set(5, 3);
    EXPECT_FALSE(set.WonInTieBreak());
    EXPECT_EQ(set.TieBreakLoserPoints(), 0);
}
