/*
 * Switches screens by closing all of them first and then activating the one asked for, so a switch
 * leaves at most one up whatever was showing before. A null screen is skipped. The privacy banner
 * is closed along with the rest and opened only for the pause screen.
 */
#include "ui/game_ui_manager.h"

#include "platform/game_object.h"
#include "services/privacy_policy.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui.h"
#include "ui/match_over_ui.h"

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void GameUIManager::DisableUI() {
    Show(_gameUI, false);
    Show(_gamePausedUI, false);
    Show(_missionCompleteUI, false);
    Show(_youDiedUI, false);
    Show(_matchOverUI, false);
    Show(_trainingResultUI, false);
    ClosePrivacyBanner();
}

void GameUIManager::SetGameUI() {
    DisableUI();
    Show(_gameUI, true);
}

void GameUIManager::SetGamePausedUI() {
    DisableUI();
    Show(_gamePausedUI, true);
    // Has to follow DisableUI, which would otherwise close the banner again.
    ShowPrivacyBanner();
}

void GameUIManager::SetMatchOverUI() {
    DisableUI();
    Show(_matchOverUI, true);
}

void GameUIManager::SetTrainingResultUI() {
    DisableUI();
    Show(_trainingResultUI, true);
}

void GameUIManager::SetYouDiedUI() {
    DisableUI();
    Show(_youDiedUI, true);
}

void GameUIManager::ShowPrivacyBanner() {
    if (_privacyPolicy) _privacyPolicy->ActivateBanner();
}

void GameUIManager::ClosePrivacyBanner() {
    if (_privacyPolicy) _privacyPolicy->ClosePolicyBannerGUI();
}
