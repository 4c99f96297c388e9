/*
 * Copies the registry's current stage and the opponent's name into whichever widgets are wired.
 * Stages count from zero: stage 0 reads "STAGE 1" and lights the first highlight.
 */
#include "frontend/tournament_stage_view.h"

#include <string>

#include "core/game_model.h"
#include "core/enemy_tennis_player_info.h"
#include "core/tournament_registry.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

void TournamentStageView::UpdateScreen() {
    const int stage = TournamentRegistry::CurrentStage();
    if (_textStageNumber) _textStageNumber->text = "STAGE " + std::to_string(stage + 1);
    // With no opponent set, the old text stays.
    if (_textOpponentName && GameModel::OpponentInfo) _textOpponentName->text = GameModel::OpponentInfo->Name;
    for (size_t i = 0; i < _stageHighlights.size(); ++i)
        if (_stageHighlights[i]) _stageHighlights[i]->SetActive(static_cast<int>(i) == stage);
}
