#include "core/tennis_score.h"

void TennisScore::AddPointPlayer1() {
    if (TieBreak)
        ++TieBreakPointsPlayer1;
    else
        ++PointsPlayer1;
}

void TennisScore::AddPointPlayer2() {
    if (TieBreak)
        ++TieBreakPointsPlayer2;
    else
        ++PointsPlayer2;
}

void TennisScore::ResetPoints() {
    RoundCount = PointsPlayer1 = PointsPlayer2 = 0;
    TieBreakServeCounter = TieBreakTotalServeCounter = 0;
    TieBreakPointsPlayer1 = TieBreakPointsPlayer2 = 0;
}

void TennisScore::ResetGamesCount() { GamesPlayer1 = GamesPlayer2 = GamesCount = 0; }

const char* TennisScore::PointsName(int32_t own, int32_t other) {
    if (own < 0) return "40";
    switch (own) {
        case 0: return "0";
        case 1: return "15";
        case 2: return "30";
        default: break;
    }
    if (other < 3) return "40";
    if (own > other) return "AD";
    if (own == other) return "40";
    return "-";
}

TennisScore::PointResult TennisScore::ApplyEndOfPoint(int32_t M, int32_t S) {
    PointResult r;
    // The point just played was one more serve of this game; the next serve's side follows it.
    ++RoundCount;
    if (TieBreak) {
        r.afterTieBreak = true;
        if (TieBreakPointsPlayer1 >= 7 && TieBreakPointsPlayer1 >= TieBreakPointsPlayer2 + 2) {
            ++SetsPlayer1;
            ++GamesPlayer1;
            r.player1Won = true;
        } else if (TieBreakPointsPlayer2 >= 7 && TieBreakPointsPlayer2 >= TieBreakPointsPlayer1 + 2) {
            ++SetsPlayer2;
            ++GamesPlayer2;
            r.player1Won = false;
        } else {
            r.outcome = Outcome::TieBreakGoesOn;
            return r;
        }
        ++GamesCount;
        r.tieBreakPointsPlayer1 = TieBreakPointsPlayer1;
        r.tieBreakPointsPlayer2 = TieBreakPointsPlayer2;
        // A won tie-break is a won game: the next set starts from a clean serve count and a
        // second tie-break from 0-0.
        TieBreak = false;
        ResetPoints();
    } else {
        bool p1 = PointsPlayer1 >= 4 && PointsPlayer1 >= PointsPlayer2 + 2;
        bool p2 = PointsPlayer2 >= 4 && PointsPlayer2 >= PointsPlayer1 + 2;
        if (!p1 && !p2) {
            r.outcome = Outcome::PointPlayed;
            return r;
        }
        r.player1Won = p1;
        if (p1)
            ++GamesPlayer1;
        else
            ++GamesPlayer2;
        ResetPoints();
        ++GamesCount;
        if (GamesPlayer1 > M && GamesPlayer2 < M) {
            ++SetsPlayer1;
        } else if (GamesPlayer2 > M && GamesPlayer1 < M) {
            ++SetsPlayer2;
        } else if (GamesPlayer1 == M && GamesPlayer2 == M) {
            TieBreak = true;
            r.outcome = Outcome::TieBreakStarts;
            return r;
        } else {
            r.outcome = Outcome::GameWon;
            return r;
        }
    }
    // A set was won: check the match.
    if (SetsPlayer1 >= S) {
        r.outcome = Outcome::MatchWon;
        r.player1Won = true;
    } else if (SetsPlayer2 >= S) {
        r.outcome = Outcome::MatchWon;
        r.player1Won = false;
    } else {
        r.outcome = r.afterTieBreak ? Outcome::TieBreakWon : Outcome::SetWon;
    }
    return r;
}

bool TennisScore::Player1ServesNextPoint() const {
    // Outside a tie-break, and at its first point, the games' parity names the server; then the
    // serve changes after every two points.
    if (!TieBreak || TieBreakTotalServeCounter == 0) return GamesCount % 2 == 0;
    return TieBreakServeCounter + 1 >= 2 ? !TieBreakPlayer1IsServing : TieBreakPlayer1IsServing;
}

bool TennisScore::Player1ServesCurrentPoint() const {
    if (TieBreak && TieBreakTotalServeCounter > 0) return TieBreakPlayer1IsServing;
    return GamesCount % 2 == 0;
}

bool TennisScore::NextServeIsPlayer1() {
    const bool player1 = Player1ServesNextPoint();
    if (!TieBreak) return player1;
    const bool first = TieBreakTotalServeCounter == 0;
    ++TieBreakTotalServeCounter;
    // The first server serves one point, so his turn counts as already two serves long.
    TieBreakServeCounter += first ? 2 : 1;
    if (!first && TieBreakServeCounter >= 2) TieBreakServeCounter = 0;
    TieBreakPlayer1IsServing = player1;
    return player1;
}
