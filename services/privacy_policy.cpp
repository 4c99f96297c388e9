/*
 * Stores the player's consent in preferences and applies it to analytics, the ad SDK and the
 * scene's ads object. Awake switches reporting off before Start reads the stored agreement, which
 * either moves on or shows the start policy. Accepting stores the agreement, activates the ads
 * object and turns analytics on; the opt-out toggle then governs tracking through
 * RefreshToggleTracking. The final opt-out clears the agreement and loads the menu after a fade.
 */
#include "services/privacy_policy.h"

#include <exception>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"
#include "services/ad_sdk.h"
#include "services/analytics_service.h"
#include "services/interstitial_integration.h"
#include "platform/url_opener.h"

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// A preference that was never stored reads as 0, so a new player has not agreed.
bool PrivacyPolicy::Agreed() { return PlayerPrefs::GetInt(AGREED_START_POLICY, 0) != 0; }

void PrivacyPolicy::Awake() { DisableAnalytics(); }

// No branch returns early, so the panels below are reset and tracking is turned off whether or not
// the policy was accepted.
void PrivacyPolicy::Start() {
    Show(_startPolicy, false);
    if (Agreed()) {
        if (SceneManager::ActiveSceneName() == "Privacy")
            SceneManager::LoadScene("MainMenu");
        else
            EnableGOs();
    } else {
        DisableAllReporting();
        Show(_startPolicy, true);
        UpdateStartPolicyUI();
    }
    Show(_UI, false);
    Show(_mainText, true);
    Show(_policyLinks, false);
    Show(_optOutDialog2021, false);
    Show(_fadeOptOut2021, false);
    Show(_textGoodbye2021, false);
    // Every scene starts opted out of tracking, whatever the player chose before.
    PlayerPrefs::SetInt(OPT_OUT_TOGGLE, 1);
    SetTracking(false);
    RefreshToggleTracking();
}

void PrivacyPolicy::DisableAnalytics() {
    AnalyticsService::SetInitializeOnStartup(false);
    AnalyticsService::SetEnabled(false);
    AnalyticsService::SetPerformanceReportingEnabled(false);
    AnalyticsService::SetLimitUserTracking(true);
    AnalyticsService::SetDeviceStatsEnabled(false);
    InterstitialIntegration::Agent().setConsent(false);
}

// Tracking stays limited and performance reporting off even here; SetTracking(true) is what lifts
// the limit.
void PrivacyPolicy::EnableAnalytics() {
    AnalyticsService::SetInitializeOnStartup(true);
    AnalyticsService::SetEnabled(true);
    AnalyticsService::SetPerformanceReportingEnabled(false);
    AnalyticsService::SetLimitUserTracking(true);
    AnalyticsService::SetDeviceStatsEnabled(true);
    InterstitialIntegration::Agent().setConsent(true);
}

void PrivacyPolicy::SetTracking(bool on) {
    // In the editor, tracking and consent stay as the other switches left them.
    if (Application::isEditor()) return;
    AnalyticsService::SetLimitUserTracking(!on);
    InterstitialIntegration::Agent().setConsent(on);
}

void PrivacyPolicy::DisableAllReporting() {
    // Each switch on its own: one failing must not keep the other on.
    try {
        DisableAnalytics();
    } catch (const std::exception&) {
        Log::Write("PR - A");
    }
    // DisableAnalytics withdraws consent as its last step, so an exception earlier in it would
    // skip that; this second call still gets it done.
    try {
        InterstitialIntegration::Agent().setConsent(false);
    } catch (const std::exception&) {
        Log::Write("PR - B");
    }
}

void PrivacyPolicy::RefreshToggleTracking() {
    // 0, or no stored value, means tracking is allowed. The toggle is written without notifying,
    // so bringing it in line with the preference raises no change event.
    if (PlayerPrefs::GetInt(OPT_OUT_TOGGLE, 0) == 0) {
        if (_optOutToggle) _optOutToggle->SetIsOnWithoutNotify(false);
        SetTracking(true);
    } else {
        SetTracking(false);
        if (_optOutToggle) _optOutToggle->SetIsOnWithoutNotify(true);
    }
}

void PrivacyPolicy::OnToggleTrackingOptOut() {
    PlayerPrefs::SetInt(OPT_OUT_TOGGLE, _optOutToggle && _optOutToggle->isOn() ? 1 : 0);
    RefreshToggleTracking();
}

void PrivacyPolicy::UpdateStartPolicyUI() {
    const bool ticked = _startPolicyToggle && _startPolicyToggle->isOn();
    // The arrows swap with the tick: A shows while the box is unticked, B once the button can be
    // pressed.
    Show(_startPolicyArrowA, !ticked);
    Show(_startPolicyArrowB, ticked);
    if (_acceptStartPolicyButton) _acceptStartPolicyButton->SetInteractable(ticked);
    if (_acceptStartPolicyButtonCanvasGroup) _acceptStartPolicyButtonCanvasGroup->alpha = ticked ? 1.0f : 0.3f;
}

void PrivacyPolicy::OnClickAcceptStartPolicy() {
    if (!_startPolicyToggle || !_startPolicyToggle->isOn()) return;  // the box comes first
    PlayerPrefs::SetInt(AGREED_START_POLICY, 1);
    EnableGOs();
    // EnableAnalytics grants ad consent outright, so the refresh has to follow it: with the stored
    // opt-out at 1 it sets consent back to false, outside the editor.
    EnableAnalytics();
    RefreshToggleTracking();
    if (SceneManager::ActiveSceneName() == "Privacy") SceneManager::LoadScene("MainMenu");
    Show(_startPolicy, false);
}

void PrivacyPolicy::ActivatePolicyGUI() {
    Show(_fadeOptOut2021, false);
    Log::Write("AgreedStartPolicy = " + std::to_string(PlayerPrefs::GetInt(AGREED_START_POLICY, 0)));
    Show(_buttonOpenOptOutDialog2021, PlayerPrefs::GetInt(AGREED_START_POLICY, 0) == 1);
    gameObject()->SetActive(true);
    Show(_UI, true);
    Show(_mainText, true);
    Show(_policyLinks, false);
    Show(_UIBanner, false);
}

void PrivacyPolicy::ClosePolicyGUI() {
    Show(_UI, false);
    Show(_UIBanner, true);
}

void PrivacyPolicy::ClosePolicyBannerGUI() { Show(_UIBanner, false); }

void PrivacyPolicy::ShowPolicyLinks() {
    Show(_mainText, false);
    Show(_policyLinks, true);
}

void PrivacyPolicy::OnButtonOptOut2021() { Show(_optOutDialog2021, true); }
void PrivacyPolicy::CloseOptOut2021() { Show(_optOutDialog2021, false); }

void PrivacyPolicy::OptOut2021Final() {
    PlayerPrefs::SetInt(AGREED_START_POLICY, 0);
    Show(_fadeOptOut2021, true);
    Time::timeScale = 1.0f;  // the pause screen may have stopped the clock the fade runs on
    // Counted from here, the fade is opaque at 1 s, the goodbye text appears at 1.5 s and the menu
    // loads at 1.6 s, where a privacy component's Start finds no agreement.
    Invoke(&PrivacyPolicy::ShowGoodbye, 1.5f);
    Invoke(&PrivacyPolicy::LoadMainMenu, 1.6f);
}

void PrivacyPolicy::ShowGoodbye() { Show(_textGoodbye2021, true); }
void PrivacyPolicy::LoadMainMenu() { SceneManager::LoadScene("MainMenu"); }

void PrivacyPolicy::OnButtonOptOutQuit() { Application::Quit(); }

void PrivacyPolicy::OnButtonLinks() { UrlOpener::Open(COURTSIDE_PRIVACY_URL); }
void PrivacyPolicy::ButtonGooglePrivacyPolicy() { UrlOpener::Open("https://policies.google.com/privacy"); }
void PrivacyPolicy::ButtonChartboostPrivacyPolicy() {
    UrlOpener::Open("https://answers.chartboost.com/en-us/search?q=privacy%20policy");
}
void PrivacyPolicy::ButtonVunglePrivacyPolicy() { UrlOpener::Open("https://vungle.com/privacy/"); }
void PrivacyPolicy::ButtonApplovinPrivacyPolicy() { UrlOpener::Open("https://www.applovin.com/privacy/"); }
void PrivacyPolicy::ButtonFlurryPrivacyPolicy() { UrlOpener::Open("https://www.flurry.com/end-user-opt-out/"); }
void PrivacyPolicy::ButtonIronSourcePrivacyPolicy() {
    UrlOpener::Open("https://developers.is.com/ironsource-mobile/general/privacy-policy/");
}

// Activating the object lets its ads component start, and with it the SDK's initialisation.
void PrivacyPolicy::EnableGOs() { Show(_interstitialIntegrationGO, true); }
