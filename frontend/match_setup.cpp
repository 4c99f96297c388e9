/*
 * Puts the chosen mode, and whatever goes with it, into shared state before a scene loads; none of
 * these functions loads one.
 */
#include "frontend/match_setup.h"

#include "core/game_model.h"
#include "core/match_format.h"
#include "core/tournament_registry.h"
#include "scenery/tennis_background.h"

namespace MatchSetup {
void Training() {
    // Training is played on background 0, not a random one.
    TennisBackground::SelectIndex(0);
    GameModel::TennisGameMode = TennisGameMode::Training;
}

void QuickMatch(QuickMatchType format) {
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    MatchFormat::ApplyQuickMatch(format);
}

void Tournament() {
    GameModel::TennisGameMode = TennisGameMode::Tournament;
    TournamentRegistry::InitTournament();
}
}  // namespace MatchSetup
