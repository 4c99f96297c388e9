/*
 * Runs the shop screen: it builds the catalogue, fills the gold, item panels and name field, and
 * leads out to the match or the menu. The panels call back through Instance to redress the figure
 * and update the gold after a purchase. Both exits share one path: set _leaving, start the black
 * fade, then load the scene after LeaveDelay.
 */
#include "customization/character_customization_controller.h"

#include <cstdio>

#include "core/game_model.h"
#include "customization/character_customization_button.h"
#include "customization/character_customization_registry.h"
#include "customization/character_customization_visuals.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"
#include "services/analytics_integration.h"
#include "services/localization_registry.h"

void CharacterCustomizationController::Start() {
    Instance = this;
    AnalyticsIntegration::LogEvent("Loaded Store Screen");
    // Must come before Refresh, because each panel's Init takes its item count and worn index from
    // the catalogue.
    CharacterCustomizationRegistry::Init();
    Refresh();
    RedressFigure();
    if (_fadeToBlack) {
        _fadeToBlack->gameObject()->SetActive(true);
        _fadeToBlack->Play("FadeOutBlack");
    }
    RefreshNameInput();
}

void CharacterCustomizationController::Update() {
    // The device's back key (Escape on desktop) leaves for the menu, unless the name is being typed.
    if (Input::GetKeyDown(KeyCode::Escape) && !(_inputFieldName && _inputFieldName->isFocused())) OnButtonMap();
}

void CharacterCustomizationController::Refresh() {
    RefreshGold();
    for (auto* b : _customizationButtons)
        if (b) b->Init();
}

void CharacterCustomizationController::RefreshGold() {
    REQUIRE_WIRED(_textGoldCount, "_textGoldCount in the shop");
    char buf[32];
    // Always two decimals, so 12.5 shows as "12.50"; snprintf cuts an overlong number to fit the
    // buffer.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(GameModel::Gold()));
    _textGoldCount->text = std::string(buf) + " " + LocalizationRegistry::GetText("KG");
}

void CharacterCustomizationController::RefreshNameInput() {
    if (_inputFieldName) _inputFieldName->SetText(GameModel::PlayerName());
}

void CharacterCustomizationController::SaveNameInput() {
    if (_inputFieldName) GameModel::SetPlayerName(_inputFieldName->text());
}

void CharacterCustomizationController::RedressFigure() {
    if (characterCustomizationVisuals) characterCustomizationVisuals->Refresh();
}

void CharacterCustomizationController::ShowUpgradeLight() {
    // The light is optional decoration: without its resource the purchase carries on unlit.
    if (!Resources::Has("UpgradeLight")) return;
    GameFactory::Create("UpgradeLight", _upgradeLightPosition);
}

void CharacterCustomizationController::StartFadeBlack() {
    PlayButtonSound();
    REQUIRE_WIRED(_fadeToBlack, "_fadeToBlack in the shop");
    _fadeToBlack->gameObject()->SetActive(true);
    // The clip begun in Start may still be running if the player leaves quickly, so it is stopped
    // first.
    _fadeToBlack->Stop();
    _fadeToBlack->Play("FadeBlack");
}

void CharacterCustomizationController::OnButtonPlay() {
    if (_leaving) return;  // one way out per visit
    _leaving = true;
    StartFadeBlack();
    // The delay gives the fade time to show before the scene changes.
    Invoke(&CharacterCustomizationController::LoadGameScene, LeaveDelay);
}

void CharacterCustomizationController::OnButtonMap() {
    // Shares the flag with OnButtonPlay, so the first exit chosen wins and repeated Escape presses
    // cannot queue a second load.
    if (_leaving) return;
    _leaving = true;
    StartFadeBlack();
    Invoke(&CharacterCustomizationController::LoadMapScene, LeaveDelay);
}

void CharacterCustomizationController::LoadGameScene() { SceneManager::LoadScene("GameTennis"); }

void CharacterCustomizationController::LoadMapScene() { SceneManager::LoadScene("MainMenu"); }
