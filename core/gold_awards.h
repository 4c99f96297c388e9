#pragma once
// Gold, the shop's currency, is earned by winning: a little for every game the player wins and
// more for a won match, about twice as much in a tournament, whose matches are longer and count
// for more. Each award is saved the moment it is earned. A won one-short-set quick match (four
// games and the match at least) pays for a first arm piece or hat.
#include "core/game_enums.h"

class GoldAwards {
public:
    GoldAwards() = delete;

    static constexpr int QuickMatchGame = 1;
    static constexpr int QuickMatchWin = 3;
    static constexpr int TournamentGame = 2;
    static constexpr int TournamentMatchWin = 10;
    static constexpr int TournamentWin = 25;  // the fourth match won, on top of its match award

    // What winning a game or the match is worth in a mode (nothing in training).
    static int ForGame(TennisGameMode mode);
    static int ForMatch(TennisGameMode mode, bool tournamentWon);

    // A new match: nothing earned in it yet.
    static void StartMatch() { _earnedThisMatch = 0; }
    // Adds to the saved gold at once, and to what this match has earned.
    static void Award(int gold);
    // Earned since the match began; the match-over and win screens show it.
    static int EarnedThisMatch() { return _earnedThisMatch; }

private:
    static inline int _earnedThisMatch = 0;
};
