/*
 * Fills a two-column table and a rally line from the match's point record. Enabling writes the
 * names, then UpdateFigures recounts everything from the record, so repeated calls add nothing up.
 */
#include "ui/match_figures_visuals.h"

#include <memory>
#include <string>

#include "core/enemy_tennis_player_info.h"
#include "core/game_model.h"
#include "core/point_endings.h"
#include "platform/ui/text.h"

void MatchFiguresVisuals::OnEnable() {
    if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
    if (_namePlayer1) _namePlayer1->text = GameModel::PlayerName();
    if (_namePlayer2) _namePlayer2->text = GameModel::OpponentInfo->Name;
    UpdateFigures();
}

void MatchFiguresVisuals::UpdateFigures() {
    const std::vector<PointRecord>& points = PointEndings::MatchPoints();
    for (int side = 0; side < 2; ++side) {
        const PointEndings::SideFigures f = PointEndings::Figures(points, side == 0);
        // This order is the row order of both columns, so index 2 must stay balls out.
        const int values[] = {f.pointsWon, f.pointsWonOnServe, f.ballsOut, f.winners};
        const std::vector<Text*>& column = side == 0 ? _valuesPlayer1 : _valuesPlayer2;
        // A column with fewer than four cells shows only the first figures, and a null cell leaves
        // its row out without shifting the others.
        for (size_t i = 0; i < column.size() && i < std::size(values); ++i)
            if (column[i]) column[i]->text = std::to_string(values[i]);
    }
    if (_longestRally) {
        const int n = PointEndings::LongestRally(points);
        _longestRally->text = std::to_string(n) + (n == 1 ? " stroke" : " strokes");
    }
}
