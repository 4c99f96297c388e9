#pragma once
// The match-over screen's root: the UI manager shows it when a quick match ends, and it names
// the winner with the sets each side took. Its controls and set panel are bound in the scene.
#include <string>

#include "platform/component.h"
#include "platform/mathf.h"

class Text;

class MatchOverUI : public Component {
public:
    Text* _winnerText = nullptr;
    Color _wonColor = Color::White();   // the winner line when the player won
    Color _lostColor = Color::White();  // and when the opponent did

    void OnEnable() override;
    // "<winner> won the match, <sets>-<sets>", the winner's sets first.
    static std::string WinnerLine();
};
