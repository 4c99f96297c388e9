/*
 * Looks up what a win is worth in each mode, and credits an award both to the saved gold and to
 * the running total of the match.
 */
#include "core/gold_awards.h"

#include "core/game_model.h"

int GoldAwards::ForGame(TennisGameMode mode) {
    switch (mode) {
        case TennisGameMode::QuickMatch: return QuickMatchGame;
        case TennisGameMode::Tournament: return TournamentGame;
        case TennisGameMode::Training: return 0;
    }
    return 0;
}

int GoldAwards::ForMatch(TennisGameMode mode, bool tournamentWon) {
    switch (mode) {
        case TennisGameMode::QuickMatch: return QuickMatchWin;
        // The match that wins the tournament pays 10 + 25 = 35.
        case TennisGameMode::Tournament: return TournamentMatchWin + (tournamentWon ? TournamentWin : 0);
        case TennisGameMode::Training: return 0;
    }
    return 0;
}

void GoldAwards::Award(int gold) {
    // Training's award of 0 stops here, without a write to the store.
    if (gold <= 0) return;
    GameModel::AddGold(static_cast<float>(gold));
    _earnedThisMatch += gold;
}
