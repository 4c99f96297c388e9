/*
 * Fills the GameModel statics a match starts from: the mode, the format or tournament, and a seed,
 * from which MatchFlow::Init restarts the random source.
 */
#include "frontend/match_setup.h"

#include <memory>

#include "core/enemy_tennis_player_info.h"
#include "core/game_model.h"
#include "core/match_format.h"
#include "core/tournament_registry.h"
#include "platform/random.h"
#include "scenery/tennis_background.h"

namespace MatchSetup {
void Training() {
    TennisBackground::SelectIndex(0);
    GameModel::TennisGameMode = TennisGameMode::Training;
    GameModel::MatchSeed = Random::NextSeed();
}

void QuickMatch(QuickMatchType format) {
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    MatchFormat::ApplyQuickMatch(format);
    GameModel::MatchSeed = Random::NextSeed();
}

void Tournament() {
    GameModel::TennisGameMode = TennisGameMode::Tournament;
    // Leaves a tournament in progress as it is, so continuing one comes through here too.
    TournamentRegistry::InitTournament();
    GameModel::MatchSeed = Random::NextSeed();
}

void SeededQuickMatch(QuickMatchType format, uint32_t seed) {
    // Must come first: the draws below follow from this state, and reordering them would give the
    // same seed a different match.
    Random::InitState(seed);
    TennisBackground::SelectRandom();
    QuickMatch(format);
    GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
}
}  // namespace MatchSetup
