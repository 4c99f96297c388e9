#include "ui/match_over_ui.h"

#include <memory>
#include <string>

#include "core/enemy_tennis_player_info.h"
#include "core/game_model.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"

namespace {
// Read once the match is decided, when the winner holds more sets.
bool PlayerWonTheMatch(const TennisScore& s) { return s.SetsPlayer1 >= s.SetsPlayer2; }
}  // namespace

std::string MatchOverUI::WinnerLine() {
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!s) return "";  // no match has begun: no winner to name
    if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
    const bool playerWon = PlayerWonTheMatch(*s);
    const std::string name = playerWon ? GameModel::PlayerName() : GameModel::OpponentInfo->Name;
    const int32_t won = playerWon ? s->SetsPlayer1 : s->SetsPlayer2;
    const int32_t lost = playerWon ? s->SetsPlayer2 : s->SetsPlayer1;
    return name + " won the match, " + std::to_string(won) + "-" + std::to_string(lost);
}

void MatchOverUI::OnEnable() {
    const TennisScore* s = GameModel::TennisGameScoring.get();
    REQUIRE_WIRED(_winnerText, "_winnerText on the match-over screen");
    if (!s) return;  // no match has begun: no winner to name
    _winnerText->text = WinnerLine();
    _winnerText->color = PlayerWonTheMatch(*s) ? _wonColor : _lostColor;
}
