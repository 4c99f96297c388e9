#pragma once
// The set panel: both names, a heading per set column and the games each side won in every
// finished set (a tie-break set with its loser's tie-break points small beside it), then, while
// the match goes on, in the set being played. Shown on the pause and
// match-over screens; hidden in training.
#include <vector>

#include "platform/component.h"

class Text;

class MatchStatisticsVisuals : public Component {
public:
    std::vector<Text*> _winsPlayer1;  // one per set column, each inside its own cell object
    std::vector<Text*> _winsPlayer2;  // as many as _winsPlayer1
    // A small raised figure beside each cell: in a set won in a tie-break, the tie-break points
    // of its loser, as broadcasts show 7-6 with a small 5. One per cell; may be left empty.
    std::vector<Text*> _tieBreakPlayer1;
    std::vector<Text*> _tieBreakPlayer2;
    Text* _namePlayers = nullptr;
    Text* _textNumbers = nullptr;
    Text* _textPoints = nullptr;  // the game (or tie-break) in play: "POINTS 15 - 30"

    void OnEnable() override;
    void UpdateStatistics();
};
