#include "ui/game_ui.h"

#include "core/game_model.h"
#include "platform/game_object.h"

void GameUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (GameModel::GameUI == this) GameModel::GameUI = nullptr;
}

void GameUI::Init() {
    if (GameModel::LostTournamentMatch) {
        PlayFadeFromWhiteAfterLooseTournamentMatch();
        GameModel::LostTournamentMatch = false;
    } else {
        PlayFadeFromWhite();
    }
    GameModel::GameUI = this;
}

void GameUI::ShowFade(GameObject* overlay, const char* clip, float speed) {
    if (overlay) overlay->SetActive(true);
    _lastFade = clip;
    _lastFadeSpeed = speed;
}

void GameUI::PlayFadeFromWhite() {
    ShowFade(_fadeOutWhiteObject, "FadeFromWhite", 1.0f);
    Invoke(&GameUI::DisableFadeFromWhite, 0.5f);
}

void GameUI::PlayFadeFromWhiteAfterLooseTournamentMatch() {
    ShowFade(_fadeOutWhiteObject, "FadeFromWhite", 0.15f);
    Invoke(&GameUI::DisableFadeFromWhite, 1.2f);
}

void GameUI::PlayFadeToWhite() { ShowFade(_fadeOutWhiteObject, "FadeToWhite", 1.0f); }

void GameUI::DisableFadeFromWhite() {
    if (_fadeOutWhiteObject) _fadeOutWhiteObject->SetActive(false);
}

void GameUI::StartFadeBlack() { ShowFade(_uiFadeBlackObject, "FadeBlack", 1.0f); }
