#include "ui/match_statistics_visuals.h"

#include <memory>
#include <string>

#include "core/game_model.h"
#include "core/enemy_tennis_player_info.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace {
// The cell a set's text sits in: its parent, or the text's own object if it has none.
GameObject* Cell(Text* t) {
    if (!t) return nullptr;  // a table may have fewer cells than a match can have sets
    Transform* p = t->transform()->parent();
    return p ? p->gameObject() : t->gameObject();
}
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// The scoreboard's dash for the side facing an advantage reads as its 40 in a line of words.
std::string PointsWord(const std::string& name) { return name == "-" ? "40" : name; }
}  // namespace

void MatchStatisticsVisuals::OnEnable() {
    if (GameModel::TennisGameMode == TennisGameMode::Training) {
        gameObject()->SetActive(false);
        return;
    }
    if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
    if (_namePlayers) _namePlayers->text = GameModel::PlayerName() + "\n" + GameModel::OpponentInfo->Name;
    if (_textNumbers) {
        // Best of three (two sets to win) has three columns; otherwise one per set needed.
        const int columns = GameModel::SetsCountMax == 2 ? 3 : GameModel::SetsCountMax;
        std::string headings;
        for (int i = 1; i <= columns; ++i) headings += std::to_string(i) + " ";
        _textNumbers->text = headings;
    }
    UpdateStatistics();
}

void MatchStatisticsVisuals::UpdateStatistics() {
    const auto& sets = GameModel::SetStatistics;
    // While the match goes on, the set being played follows the finished ones, so a pause in
    // the first set shows its games too.
    const TennisScore* score = GameModel::TennisGameScoring.get();
    const bool running = score && GameModel::TennisGameMode != TennisGameMode::Training &&
                         score->SetsPlayer1 < GameModel::SetsCountMax && score->SetsPlayer2 < GameModel::SetsCountMax;
    for (size_t i = 0; i < _winsPlayer1.size(); ++i) {
        Text* p1 = _winsPlayer1[i];
        Text* p2 = i < _winsPlayer2.size() ? _winsPlayer2[i] : nullptr;
        const bool recorded = i < sets.size();
        const bool current = running && i == sets.size();
        Show(Cell(p1), recorded || current);
        Show(Cell(p2), recorded || current);
        if (!recorded && !current) continue;
        const int32_t g1 = recorded ? sets[i].Player1WonGames : score->GamesPlayer1;
        const int32_t g2 = recorded ? sets[i].Player2WonGames : score->GamesPlayer2;
        if (p1) p1->text = std::to_string(g1);
        if (p2) p2->text = std::to_string(g2);
    }
    for (size_t i = 0; i < _tieBreakPlayer1.size() || i < _tieBreakPlayer2.size(); ++i) {
        const bool tieBreak = i < sets.size() && sets[i].WonInTieBreak();
        const bool player1Lost = tieBreak && sets[i].TieBreakPointsPlayer1 < sets[i].TieBreakPointsPlayer2;
        Text* small1 = i < _tieBreakPlayer1.size() ? _tieBreakPlayer1[i] : nullptr;
        Text* small2 = i < _tieBreakPlayer2.size() ? _tieBreakPlayer2[i] : nullptr;
        Text* loser = !tieBreak ? nullptr : player1Lost ? small1 : small2;
        for (Text* t : {small1, small2}) {
            if (!t) continue;  // a table may have no tie-break cells
            t->gameObject()->SetActive(t == loser);
            if (t == loser) t->text = std::to_string(sets[i].TieBreakLoserPoints());
        }
    }
    // The points of the game in play, the player's first, as the scoreboard counts them.
    if (_textPoints) {
        Show(_textPoints->gameObject(), running);
        if (running)
            _textPoints->text = score->TieBreak ? "TIE-BREAK " + std::to_string(score->TieBreakPointsPlayer1) + " - " +
                                                      std::to_string(score->TieBreakPointsPlayer2)
                                                : "POINTS " + PointsWord(score->GetPointsStringPlayer1()) + " - " +
                                                      PointsWord(score->GetPointsStringPlayer2());
    }
}
