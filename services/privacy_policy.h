#pragma once
// The player's consent. Until the start policy is accepted the analytics service stays off, the
// ad SDK has no consent and the scene's ads component stays inactive; once accepted the consent
// scene forwards to the menu. The banner in the menu and the pause screen opens the full panel:
// links to the privacy pages, the tracking opt-out and the final opt-out that withdraws the
// agreement. Panels marked optional may be missing from a scene; every step then skips them.
#include "platform/component.h"

class CanvasGroup;
class Toggle;
class Button;

class PrivacyPolicy : public Component {
public:
    static constexpr const char* AGREED_START_POLICY = "AGREED_START_POLICY";
    static constexpr const char* OPT_OUT_TOGGLE = "OPT_OUT_TOGGLE";

    GameObject* _startPolicy = nullptr;                    // optional
    Toggle* _startPolicyToggle = nullptr;
    GameObject* _startPolicyArrowA = nullptr;              // optional: points at the box
    GameObject* _startPolicyArrowB = nullptr;              // optional: points at the button
    Button* _acceptStartPolicyButton = nullptr;            // optional
    CanvasGroup* _acceptStartPolicyButtonCanvasGroup = nullptr;
    GameObject* _UI = nullptr;
    GameObject* _UIBanner = nullptr;                       // optional
    GameObject* _mainText = nullptr;
    GameObject* _policyLinks = nullptr;                    // optional
    Toggle* _optOutToggle = nullptr;                       // optional
    GameObject* _buttonOpenOptOutDialog2021 = nullptr;
    GameObject* _optOutDialog2021 = nullptr;
    GameObject* _fadeOptOut2021 = nullptr;
    GameObject* _textGoodbye2021 = nullptr;
    GameObject* _interstitialIntegrationGO = nullptr;

    static bool Agreed();

    void Awake() override;
    void Start() override;

    // Reporting switches.
    static void DisableAnalytics();
    static void EnableAnalytics();
    static void SetTracking(bool on);
    static void DisableAllReporting();

    void RefreshToggleTracking();
    void OnToggleTrackingOptOut();
    void UpdateStartPolicyUI();
    void OnClickAcceptStartPolicy();

    void ActivatePolicyGUI();
    void ClosePolicyGUI();
    void ActivateBanner() { ClosePolicyGUI(); }
    void ClosePolicyBannerGUI();
    void ShowPolicyLinks();

    void OnButtonOptOut2021();
    void CloseOptOut2021();
    void OptOut2021Final();
    void OnButtonOptOutQuit();

    void OnButtonLinks();
    void ButtonGooglePrivacyPolicy();
    void ButtonChartboostPrivacyPolicy();
    void ButtonVunglePrivacyPolicy();
    void ButtonApplovinPrivacyPolicy();
    void ButtonFlurryPrivacyPolicy();
    void ButtonIronSourcePrivacyPolicy();

    void EnableGOs();

private:
    void ShowGoodbye();
    void LoadMainMenu();
};
