#pragma once
// The permanent scoreboard: both names, points, games and sets, and a marker at the server.
// Player1 is the human player, Player2 the opponent.
#include "platform/component.h"

class Text;

class TennisScoreUI : public Component {
public:
    Text* _namePlayer1 = nullptr;
    Text* _namePlayer2 = nullptr;
    Text* _pointsPlayer1 = nullptr;
    Text* _pointsPlayer2 = nullptr;
    Text* _gamesPlayer1 = nullptr;
    Text* _gamesPlayer2 = nullptr;
    Text* _setsPlayer1 = nullptr;
    Text* _setsPlayer2 = nullptr;
    GameObject* _arrowPlayer1Serve = nullptr;
    GameObject* _arrowPlayer2Serve = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateScore();
};
