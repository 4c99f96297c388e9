#include "ui/tennis_score_ui.h"

#include <memory>

#include "core/game_model.h"
#include "core/enemy_tennis_player_info.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace {
void Set(Text* t, const std::string& s) {
    if (t) t->text = s;
}
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void TennisScoreUI::OnEnable() {
    // The name is read through this pointer just below, so an unset opponent is replaced by a
    // default one, which stays in GameModel afterwards.
    if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
    Set(_namePlayer1, GameModel::PlayerName());
    Set(_namePlayer2, GameModel::OpponentInfo->Name);
    GameModel::OnTennisScoreChanged.Subscribe(this, &TennisScoreUI::UpdateScore);
    Show(_arrowPlayer1Serve, false);
    Show(_arrowPlayer2Serve, false);
    // Draws the board once even if no score event comes; until then both serve markers stay
    // hidden.
    Invoke(&TennisScoreUI::UpdateScore, 0.25f);
}

void TennisScoreUI::OnDisable() { GameModel::OnTennisScoreChanged.Unsubscribe(this); }

void TennisScoreUI::UpdateScore() {
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!s) return;  // no match has begun: the board keeps what it shows
    if (s->TieBreak) {
        Set(_pointsPlayer1, std::to_string(s->TieBreakPointsPlayer1));
        Set(_pointsPlayer2, std::to_string(s->TieBreakPointsPlayer2));
    } else {
        Set(_pointsPlayer1, s->GetPointsStringPlayer1());
        Set(_pointsPlayer2, s->GetPointsStringPlayer2());
    }
    Set(_gamesPlayer1, std::to_string(s->GamesPlayer1));
    Set(_gamesPlayer2, std::to_string(s->GamesPlayer2));
    Set(_setsPlayer1, std::to_string(s->SetsPlayer1));
    Set(_setsPlayer2, std::to_string(s->SetsPlayer2));
    // The ball marks who serves: between points the next point's server, during a point its
    // own. Game by game that is the games' parity; in a tie-break it changes every two points.
    const bool playerServes = GameModel::TennisGameState == TennisGameState::RoundOver ? s->Player1ServesNextPoint()
                                                                                        : s->Player1ServesCurrentPoint();
    const bool opponentServes = !playerServes;
    Show(_arrowPlayer1Serve, !opponentServes);
    Show(_arrowPlayer2Serve, opponentServes);
}
