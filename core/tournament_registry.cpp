#include "core/tournament_registry.h"

#include <memory>
#include <string>

#include "core/game_model.h"
#include "core/enemy_tennis_player_info.h"
#include "core/opponent_names.h"
#include "platform/mathf.h"
#include "platform/player_prefs.h"

bool TournamentRegistry::TournamentInProgress() { return GameModel::GetBool("TOURNAMENT_IN_PROGRESS", false); }
void TournamentRegistry::SetTournamentInProgress(bool v) { GameModel::SetBool("TOURNAMENT_IN_PROGRESS", v); }

// A stored stage outside 0..3 (an edited or damaged file) reads as the nearest real stage, so
// the ladder, the difficulty and the name lookup always index inside their tables.
int TournamentRegistry::CurrentStage() {
    return PlayerPrefs::GetInt("CURRENT_STAGE", 0, 0, StageCount - 1);
}
void TournamentRegistry::SetCurrentStage(int v) { PlayerPrefs::SetInt("CURRENT_STAGE", v); }

int TournamentRegistry::GetOpponentNameIndex(int stage) {
    return PlayerPrefs::GetInt("OPPONENT_INDEX" + std::to_string(stage), 0, 0, OpponentNames::Count - 1);
}
void TournamentRegistry::SetOpponentNameIndex(int stage, int index) {
    PlayerPrefs::SetInt("OPPONENT_INDEX" + std::to_string(stage), index);
}

bool TournamentRegistry::TournamentFieldColorsSet() { return GameModel::GetBool("TOURNAMENT_FIELD_COLORS_SET", false); }
void TournamentRegistry::SetTournamentFieldColorsSet(bool v) { GameModel::SetBool("TOURNAMENT_FIELD_COLORS_SET", v); }
int TournamentRegistry::CourtInnerColorIndex() { return PlayerPrefs::GetInt("FIELD_COURT_COLOR_INDEX", 0); }
void TournamentRegistry::SetCourtInnerColorIndex(int v) { PlayerPrefs::SetInt("FIELD_COURT_COLOR_INDEX", v); }
int TournamentRegistry::CourtOuterColorIndex() { return PlayerPrefs::GetInt("FIELD_OUTER_COURT_COLOR_INDEX", 0); }
void TournamentRegistry::SetCourtOuterColorIndex(int v) { PlayerPrefs::SetInt("FIELD_OUTER_COURT_COLOR_INDEX", v); }

void TournamentRegistry::InitTournament() {
    GameModel::SetsCountMax = 2;
    GameModel::GamesInSetMax = 6;
    if (TournamentInProgress()) {
        SetCurrentOpponent();
        return;
    }
    // One transaction: a crash part-way must not leave a tournament in progress without its field.
    PlayerPrefs::Batch batch;
    SetTournamentFieldColorsSet(false);
    SetTournamentInProgress(true);
    int taken[5];
    for (int s = 0; s < 5; ++s) {
        int index = OpponentNames::GenerateIndexByDifficulty(GameModel::Difficulty());
        for (bool clash = true; clash;) {
            clash = false;
            for (int e = 0; e < s; ++e)
                if (taken[e] == index) clash = true;
            // Lowering wraps to the end of the table so the draw always finds a free name.
            if (clash) index = index > 0 ? index - 1 : OpponentNames::Count - 1;
        }
        taken[s] = index;
        SetOpponentNameIndex(s, index);
    }
    SetCurrentStage(0);
}

void TournamentRegistry::SetCurrentOpponent() {
    const std::string& name = OpponentNames::GetNameStringByIndex(GetOpponentNameIndex(CurrentStage()));
    GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>(name);
}

void TournamentRegistry::EndTournament() {
    PlayerPrefs::Batch batch;
    SetTournamentInProgress(false);
    SetCurrentStage(0);
}
