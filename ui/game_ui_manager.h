#pragma once
// Shows one screen of the match at a time: the head-up display, the pause screen or the
// match-over screen (and the action game's two panels, which tennis never opens).
#include "platform/component.h"

class GameUI;
class GamePausedUI;
class MatchOverUI;
class PrivacyPolicy;

class GameUIManager : public Component {
public:
    GameUI* _gameUI = nullptr;
    GamePausedUI* _gamePausedUI = nullptr;
    MatchOverUI* _matchOverUI = nullptr;
    GameObject* _youDiedUI = nullptr;
    GameObject* _missionCompleteUI = nullptr;
    PrivacyPolicy* _privacyPolicy = nullptr;  // its banner shows with the pause screen
    GameObject* _trainingResultUI = nullptr;  // the end of a training session

    void Start() override { SetGameUI(); }

    void DisableUI();
    void SetGameUI();
    void SetGamePausedUI();
    void SetMatchOverUI();
    void SetYouDiedUI();
    void SetTrainingResultUI();

private:
    void ShowPrivacyBanner();
    void ClosePrivacyBanner();
};
