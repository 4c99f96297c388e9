/*
 * Takes the player from the menu's buttons to a panel or into another scene. Most handlers click,
 * start a fade and leave the panel change or scene load to Invoke, a fraction of a second later,
 * so that it happens behind the fade. Before a match or its lead-in scene loads, MatchSetup fills
 * the GameModel statics, which carry the choice into the next scene. For quick matches and
 * tournaments the background is picked earlier, at the mode button, and so is drawn before the
 * match seed.
 */
#include "frontend/main_menu_controller.h"

#include <memory>

#include "core/game_model.h"
#include "core/enemy_tennis_player_info.h"
#include "frontend/match_setup.h"
#include "core/opponent_names.h"
#include "frontend/quick_match_settings_ui.h"
#include "core/tournament_registry.h"
#include "platform/player_prefs.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"
#include "scenery/tennis_background.h"
#include "services/privacy_policy.h"
#include "services/analytics_integration.h"

void MainMenuController::Start() {
    OpponentNames::Init();
    // From here on the difficulty is the stored one (or the tournament stage's), not the
    // fixed value a match opened directly from the editor plays at.
    GameModel::StartedFromGameScene = false;
    // OnButtonTraining switches the black fade on, so the menu has to begin with it off.
    Show(_blackFade, false);
    Show(_uiPrivacyPolicy, true);
    SetUIMainMenu();
    if (!_loggedAppStart) {
        AnalyticsIntegration::LogEvent("App Start");
        _loggedAppStart = true;
    }
}

void MainMenuController::OnButtonQuickMatch() {
    PlayButtonSound();
    AnalyticsIntegration::LogEvent("Main Menu Button: QuickMatch");
    // Drawn now, ahead of the seed and the opponent in OnButtonLoadCharacterCustomization, which
    // is the order SeededQuickMatch repeats.
    TennisBackground::SelectRandom();
    PlayWhiteFade();
    Invoke(&MainMenuController::SetUIQuickMatchSettings, 0.2f);
}

void MainMenuController::SetUIQuickMatchSettings() {
    DisableUI();
    AnalyticsIntegration::LogEvent("Main Menu Button: QuickMatchSettings");
    if (_uiQUickMatchSettings) Show(_uiQUickMatchSettings->gameObject(), true);
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    ClosePrivacyBanner();
    DisableWhiteLater();
}

void MainMenuController::OnButtonLoadCharacterCustomization() {
    PlayButtonSound();
    MatchSetup::QuickMatch(GameModel::QuickMatchTypeEnum);
    // A fresh opponent for each visit to the shop. It is made after QuickMatch has drawn the match
    // seed; swapping the two would break the order SeededQuickMatch relies on.
    GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
    PlayWhiteFade();
    Invoke(&MainMenuController::LoadCharacterCustomization, 0.14f);
}

// The match is already set up by now, so the fallback to "GameTennis" can start it without the
// shop.
void MainMenuController::LoadCharacterCustomization() { LoadSceneOrMatch("CharacterCustomization"); }

void MainMenuController::OnButtonTraining() {
    PlayButtonSound();
    MatchSetup::Training();
    Show(_blackFade, true);
    ClosePrivacyBanner();
    Invoke(&MainMenuController::LoadGameTennis, 0.4f);
}

void MainMenuController::LoadGameTennis() { SceneManager::LoadScene("GameTennis"); }

void MainMenuController::OnButtonTournament() {
    PlayButtonSound();
    AnalyticsIntegration::LogEvent("Main Menu Button: Tournament");
    TennisBackground::SelectRandom();
    // A saved tournament leads to the question whether to continue it; without one there is
    // nothing to ask, and the intro loads at once.
    if (TournamentRegistry::TournamentInProgress())
        SetUIStartContinueTournament();
    else
        StartLoadTournamentIntro();
}

void MainMenuController::SetUIStartContinueTournament() {
    DisableUI();
    PlayButtonSound();
    AnalyticsIntegration::LogEvent("Main Menu Button: StartContinueTournament");
    Show(_uiTournamentStartContinue, true);
    GameModel::TennisGameMode = TennisGameMode::Tournament;
    ClosePrivacyBanner();
    DisableWhiteLater();
}

void MainMenuController::StartLoadTournamentIntro() {
    PlayWhiteFade();
    PlayButtonSound();
    GameModel::TennisGameMode = TennisGameMode::Tournament;
    // The tournament sets its own strength by stage; the quick-match slider starts over.
    GameModel::SetDifficulty(0.5f);
    Invoke(&MainMenuController::LoadTournamentIntro, 0.15f);
}

void MainMenuController::OnNewTournament() {
    PlayButtonSound();
    {
        // The old tournament ends and the new one is drawn in one commit.
        PlayerPrefs::Batch newTournament;
        // The flag is cleared before InitTournament, which keeps a tournament still in progress
        // and draws a new one only when there is none.
        TournamentRegistry::SetTournamentInProgress(false);
        TournamentRegistry::SetCurrentStage(0);
        TournamentRegistry::InitTournament();
    }
    StartLoadTournamentIntro();
}

void MainMenuController::LoadTournamentIntro() {
    MatchSetup::Tournament();
    LoadSceneOrMatch("TournamentIntro");
}

void MainMenuController::OnButtonSettings() { FlashTo(&MainMenuController::SetUISettings); }

void MainMenuController::SetUISettings() {
    AnalyticsIntegration::LogEvent("Main Menu Button: Settings");
    // DisableUI hides the settings panel too, so it has to run before the panel is shown.
    DisableUI();
    Show(_uiSettings, true);
}

void MainMenuController::OnButtonBack() { FlashTo(&MainMenuController::SetUIMainMenu); }

// Both delays count from the click: the panel changes at 0.2 s and the white object goes off at
// 0.4 s.
void MainMenuController::FlashTo(void (MainMenuController::*setPanel)()) {
    PlayButtonSound();
    PlayWhiteFade();
    Invoke(setPanel, 0.2f);
    DisableWhiteLater();
}

void MainMenuController::SetUIMainMenu() {
    DisableUI();
    Show(_uiModeSelect, true);
    ShowPrivacyBanner();
}

void MainMenuController::PlayWhiteFade() {
    REQUIRE_WIRED(_fadeWhiteInOut, "_fadeWhiteInOut in the menu");
    // DisableFadeWhite leaves this object inactive after a flash, so it is switched on again
    // before its animation is played.
    Show(_fadeWhiteInOut->gameObject(), true);
    _fadeWhiteInOut->Stop();  // a flash asked for again starts from the beginning
    _fadeWhiteInOut->Play(FADE_ANIM_NAME);
}

// The 0.4 s run from this call, not from the click. The quick-match panel calls it 0.2 s after its
// button, so there the white goes at about 0.6 s.
void MainMenuController::DisableWhiteLater() { Invoke(&MainMenuController::DisableFadeWhite, 0.4f); }

void MainMenuController::DisableFadeWhite() {
    if (_fadeWhiteInOut) Show(_fadeWhiteInOut->gameObject(), false);
}

void MainMenuController::DisableUI() {
    Show(_uiSettings, false);
    Show(_uiModeSelect, false);
    if (_uiQUickMatchSettings) Show(_uiQUickMatchSettings->gameObject(), false);
    Show(_uiTournamentStartContinue, false);
}

void MainMenuController::OnButtonQuit() {
    PlayButtonSound();
    // The question says whether leaving now keeps everything: while the save cannot be
    // written, the last changes are only in memory, and a quit may lose them.
    if (_quitDialog)
        if (Transform* t = _quitDialog->transform()->FindDeep("Message"))
            if (Text* message = t->gameObject()->GetComponent<Text>())
                message->text = PlayerPrefs::SaveNotice().empty() ? kQuitSaved : kQuitUnsaved;
    // Shown even when the "Message" text is not found; the dialog then keeps the wording it
    // already has.
    Show(_quitDialog, true);
}

void MainMenuController::PlayButtonSound() {
    if (_buttonSound) _buttonSound->Play();
}

void MainMenuController::LoadSceneOrMatch(const std::string& name) {
    if (Engine::Get().HasScene(name)) {
        SceneManager::LoadScene(name);
        return;
    }
    Log::Warning("MainMenuController: no scene \"" + name + "\" in this build, going to \"GameTennis\"");
    SceneManager::LoadScene("GameTennis");
}

void MainMenuController::ShowPrivacyBanner() {
    if (_privacyPolicy) _privacyPolicy->ActivateBanner();
}

void MainMenuController::ClosePrivacyBanner() {
    if (_privacyPolicy) _privacyPolicy->ClosePolicyBannerGUI();
}
