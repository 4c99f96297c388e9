#include "ui/game_ui_manager.h"

#include "platform/game_object.h"

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void GameUIManager::DisableUI() {
    Show(_gameUI, false);
    Show(_gamePausedUI, false);
    Show(_missionCompleteUI, false);
    Show(_youDiedUI, false);
    Show(_matchOverUI, false);
    Show(_privacyBanner, false);
}

void GameUIManager::SetGameUI() {
    DisableUI();
    Show(_gameUI, true);
}

void GameUIManager::SetGamePausedUI() {
    DisableUI();
    Show(_gamePausedUI, true);
    Show(_privacyBanner, true);
}

void GameUIManager::SetMatchOverUI() {
    DisableUI();
    Show(_matchOverUI, true);
}

void GameUIManager::SetYouDiedUI() {
    DisableUI();
    Show(_youDiedUI, true);
}
