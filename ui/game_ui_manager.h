#pragma once
// Shows one screen of the match at a time: the head-up display, the pause screen or the
// match-over screen.
#include "platform/component.h"

class GameUIManager : public Component {
public:
    GameObject* _gameUI = nullptr;
    GameObject* _gamePausedUI = nullptr;
    GameObject* _matchOverUI = nullptr;
    GameObject* _youDiedUI = nullptr;
    GameObject* _missionCompleteUI = nullptr;
    GameObject* _privacyBanner = nullptr;

    void Start() override { SetGameUI(); }

    void DisableUI();
    void SetGameUI();
    void SetGamePausedUI();
    void SetMatchOverUI();
    void SetYouDiedUI();
};
