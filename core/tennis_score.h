#pragma once
// The score of one match and the rules that turn points into games, sets and the match.
#include <algorithm>
#include <cstdint>
#include <string>

class TennisScore {
public:
    int32_t PointsPlayer1 = 0, PointsPlayer2 = 0;
    int32_t GamesPlayer1 = 0, GamesPlayer2 = 0;
    int32_t SetsPlayer1 = 0, SetsPlayer2 = 0;
    int32_t RoundCount = 0;  // serves made so far in the current game; its parity is the serve side
    int32_t GamesCount = 0;  // games completed in the current set; its parity names the server
    bool TieBreak = false;
    int32_t TieBreakPointsPlayer1 = 0, TieBreakPointsPlayer2 = 0;
    int32_t TieBreakServeCounter = 0;
    int32_t TieBreakTotalServeCounter = 0;
    bool TieBreakPlayer1IsServing = false;

    void AddPointPlayer1();
    void AddPointPlayer2();
    void ResetPoints();
    void ResetGamesCount();

    std::string GetPointsStringPlayer1() const { return PointsName(PointsPlayer1, PointsPlayer2); }
    std::string GetPointsStringPlayer2() const { return PointsName(PointsPlayer2, PointsPlayer1); }
    static const char* PointsName(int32_t own, int32_t other);

    // What the end of a point decided, in the order the rules are applied.
    enum class Outcome {
        TieBreakGoesOn,
        TieBreakWon,       // wins the set; the match goes on
        PointPlayed,       // the game goes on
        GameWon,           // the set goes on
        TieBreakStarts,
        SetWon,            // the match goes on
        MatchWon,          // through a game or a tie-break
    };
    struct PointResult {
        Outcome outcome = Outcome::PointPlayed;
        bool afterTieBreak = false;  // the point was played in a tie-break
        bool player1Won = false;     // winner of the game, set or match decided here
        // The points of a tie-break this point won, kept for the set's record (the record
        // itself starts the next set's counters afresh).
        int32_t tieBreakPointsPlayer1 = 0, tieBreakPointsPlayer2 = 0;
    };
    // Applies the end-of-point rules to this record: counts the point's serve, then games, sets,
    // tie-break start and end, and the match check. A won tie-break is the set's last game: its
    // winner's games go to M + 1 (7-6, 5-4), as tennis records it. A won game or tie-break
    // starts the serve count and the tie-break counters afresh. M is the games threshold of a
    // set, S the sets needed to win.
    PointResult ApplyEndOfPoint(int32_t gamesInSetMax, int32_t setsCountMax);

    // The serve rule, asked before every serve but the first of the match; advances the
    // tie-break counters. True when the player serves.
    bool NextServeIsPlayer1();
    // What NextServeIsPlayer1 will answer, without advancing anything.
    bool Player1ServesNextPoint() const;
    // Who serves the point in play, once the serve rule has been asked for it: in a tie-break
    // the tie-break's server, otherwise the games' parity.
    bool Player1ServesCurrentPoint() const;
};

// The games of one finished set, and the points of the tie-break that decided it, if one did.
class SetStatistic {
public:
    SetStatistic(int32_t player1WonGames, int32_t player2WonGames, int32_t tieBreakPointsPlayer1 = 0,
                 int32_t tieBreakPointsPlayer2 = 0)
        : Player1WonGames(player1WonGames),
          Player2WonGames(player2WonGames),
          TieBreakPointsPlayer1(tieBreakPointsPlayer1),
          TieBreakPointsPlayer2(tieBreakPointsPlayer2) {}
    const int32_t Player1WonGames;
    const int32_t Player2WonGames;
    const int32_t TieBreakPointsPlayer1;
    const int32_t TieBreakPointsPlayer2;
    // A tie-break is won with 7 points at least, so a played one never reads 0-0.
    bool WonInTieBreak() const { return TieBreakPointsPlayer1 + TieBreakPointsPlayer2 > 0; }
    // The tie-break points of the side that lost it: the small figure beside the set.
    int32_t TieBreakLoserPoints() const { return std::min(TieBreakPointsPlayer1, TieBreakPointsPlayer2); }
};
