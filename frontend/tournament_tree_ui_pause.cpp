/*
 * Switches its own object off when enabled outside a tournament; otherwise initialises the
 * registry before UpdateScreen reads the stage.
 */
#include "frontend/tournament_tree_ui_pause.h"

#include "core/game_model.h"
#include "core/tournament_registry.h"
#include "platform/game_object.h"

void TournamentTreeUIPause::OnEnable() {
    if (GameModel::TennisGameMode != TennisGameMode::Tournament) {
        gameObject()->SetActive(false);
        return;
    }
    TournamentRegistry::InitTournament();
    UpdateScreen();
}
