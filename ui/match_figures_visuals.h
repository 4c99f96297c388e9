#pragma once
// The match-over screen's figures for both sides: points won, points won on serve, balls out,
// winners (balls that passed the receiver untouched), and the match's longest rally. Filled
// from the point record each time it is shown.
#include <vector>

#include "platform/component.h"

class Text;

class MatchFiguresVisuals : public Component {
public:
    Text* _namePlayer1 = nullptr;  // column headings
    Text* _namePlayer2 = nullptr;
    // One per row, in the order of the rows: points won, won on serve, balls out, winners.
    std::vector<Text*> _valuesPlayer1;
    std::vector<Text*> _valuesPlayer2;
    Text* _longestRally = nullptr;

    void OnEnable() override;
    void UpdateFigures();
};
