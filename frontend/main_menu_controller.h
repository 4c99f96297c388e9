#pragma once
// The hub of the game: one panel at a time (mode select, quick-match settings, settings,
// tournament start-or-continue) behind a white flash, and the way out into each mode —
// training straight to the match, a quick match through the shop where the opponent is met,
// a tournament through its tree.
#include <string>

#include "platform/component.h"

class Animation;
class AudioSource;
class PrivacyPolicy;
class QuickMatchSettingsUI;

class MainMenuController : public Component {
public:
    GameObject* _uiModeSelect = nullptr;
    QuickMatchSettingsUI* _uiQUickMatchSettings = nullptr;
    GameObject* _uiSettings = nullptr;
    GameObject* _uiTournamentStartContinue = nullptr;
    GameObject* _uiPrivacyPolicy = nullptr;
    PrivacyPolicy* _privacyPolicy = nullptr;  // its banner goes with the mode-select panel
    Animation* _fadeWhiteInOut = nullptr;
    GameObject* _blackFade = nullptr;
    GameObject* _quitDialog = nullptr;  // "Quit Courtside?", asked by the back key or QUIT
    AudioSource* _buttonSound = nullptr;  // the click

    static constexpr const char* FADE_ANIM_NAME = "FadeWhiteInOut";
    // The quit question's line, as the save stands.
    static constexpr const char* kQuitSaved = "Your settings and progress are saved.";
    static constexpr const char* kQuitUnsaved = "The save is not written yet: quitting now may lose your latest progress.";

    void Start() override;

    void OnButtonQuickMatch();
    void SetUIQuickMatchSettings();
    void OnButtonLoadCharacterCustomization();
    void OnButtonTraining();
    void OnButtonTournament();
    void SetUIStartContinueTournament();
    void StartLoadTournamentIntro();
    void OnNewTournament();
    void LoadTournamentIntro();
    void OnButtonSettings();
    void SetUISettings();
    void OnButtonBack();
    void SetUIMainMenu();
    void PlayWhiteFade();
    void DisableWhiteLater();
    void DisableFadeWhite();
    void DisableUI();
    void OnButtonQuit();
    void PlayButtonSound();

    // Reported once per process, however often the menu is entered.
    static inline bool _loggedAppStart = false;

private:
    // Click, flash, and the panel changes behind the flash at its whitest.
    void FlashTo(void (MainMenuController::*setPanel)());
    void LoadCharacterCustomization();
    void LoadGameTennis();
    // The scenes the menu leads to may not all be built into this game yet; a missing one
    // goes straight to the match instead, with one log line.
    static void LoadSceneOrMatch(const std::string& name);
    static void Show(GameObject* o, bool on) {
        if (o) o->SetActive(on);
    }
    void ShowPrivacyBanner();
    void ClosePrivacyBanner();
};
