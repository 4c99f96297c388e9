// Consent on the headless backend, pressed with a finger: the first launch's start policy and
// its dimmed accept button, the second launch's forward to the menu, the tracking opt-out, the
// final opt-out, the pause screen's banner, and the ads component that waits for the consent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"
#include "services/analytics_service.h"
#include "services/interstitial_integration.h"
#include "services/local_ad_sdk.h"
#include "services/privacy_policy.h"
#include "platform/url_opener.h"
#include "tests/ui/ui_test_support.h"
#include "ui/game_ui_manager.h"

// Fixture that records the name of each scene requested, so a test can tell a forward to another
// scene from staying where it is. The hook goes in after the base set-up, so only later requests
// are recorded.
class Privacy : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Engine::Get().onSceneRequested = [this](const std::string& name) { requested.push_back(name); };
    }
    // Loads a scene, runs its first frame and forgets its own load request.
    PrivacyPolicy* Open(const char* scene) {
        // LoadSceneNow reports to the hook too, so the list is cleared after the first frame. That
        // also drops a forward made during that frame, so a test that expects one must load the
        // scene itself.
        EXPECT_TRUE(Engine::Get().LoadSceneNow(scene));
        Step(1);
        requested.clear();
        return GameObject::Find("PrivacyPolicy")->GetComponent<PrivacyPolicy>();
    }
    // A null object counts as not shown, and an active object under an inactive parent does too.
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    static const LocalAdSdk& Sdk() { return InterstitialIntegration::LocalAgent(); }
    std::vector<std::string> requested;
};

TEST_F(Privacy, FirstLaunchAsksForTheStartPolicyAndAcceptingForwardsToTheMenu) {
    PrivacyPolicy* p = Open("Privacy");
    ASSERT_TRUE(Shown(p->_startPolicy));
    EXPECT_FALSE(p->_startPolicyToggle->isOn());
    // While the box is unticked the button is dimmed to 0.3 and arrow A shows; ticking brings the
    // button to full alpha and swaps A for arrow B.
    EXPECT_FLOAT_EQ(p->_acceptStartPolicyButtonCanvasGroup->alpha, 0.3f);
    EXPECT_TRUE(Shown(p->_startPolicyArrowA));
    EXPECT_FALSE(Shown(p->_startPolicyArrowB));

    // The dimmed button still gets the tap, but it must neither store the agreement nor request a
    // scene.
    Tap(p->_acceptStartPolicyButton);  // not yet: the box is unticked
    EXPECT_EQ(PlayerPrefs::GetInt("AGREED_START_POLICY", 0), 0);
    EXPECT_TRUE(requested.empty());

    Tap(p->_startPolicyToggle);
    EXPECT_TRUE(p->_startPolicyToggle->isOn());
    EXPECT_FLOAT_EQ(p->_acceptStartPolicyButtonCanvasGroup->alpha, 1.0f);
    EXPECT_FALSE(Shown(p->_startPolicyArrowA));
    EXPECT_TRUE(Shown(p->_startPolicyArrowB));

    Tap(p->_acceptStartPolicyButton);
    EXPECT_EQ(PlayerPrefs::GetInt("AGREED_START_POLICY", 0), 1);
    EXPECT_EQ(requested, std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(Privacy, ASecondLaunchForwardsToTheMenuAtOnce) {
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    // Loaded directly and not through Open, which would clear the very requests compared below:
    // the scene's own load, then the forward.
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Privacy"));
    Step(1);
    EXPECT_EQ(requested, (std::vector<std::string>{"Privacy", "MainMenu"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(Privacy, AdsInitialiseOnlyAfterTheStartPolicyIsAccepted) {
    PrivacyPolicy* p = Open("MainMenu");
    ASSERT_TRUE(Shown(p->_startPolicy));  // the menu asks too when there is no agreement
    // Time alone must not start the ads: with no agreement their object stays inactive, consent is
    // withheld and analytics stays off with tracking limited.
    StepSeconds(2.0f);
    EXPECT_FALSE(InterstitialIntegration::inited());
    EXPECT_FALSE(Shown(p->_interstitialIntegrationGO));
    EXPECT_FALSE(Sdk().consent());
    EXPECT_FALSE(AnalyticsService::enabled());
    EXPECT_TRUE(AnalyticsService::limitUserTracking());

    Tap(p->_startPolicyToggle);
    Tap(p->_acceptStartPolicyButton);
    EXPECT_FALSE(Shown(p->_startPolicy));
    // Accepting in the menu only hides the panel and activates the ads object; the consent scene
    // is the one that loads the menu on accepting.
    EXPECT_TRUE(requested.empty()) << "the menu stays";
    EXPECT_TRUE(InterstitialIntegration::inited());
    EXPECT_TRUE(AnalyticsService::enabled());
    EXPECT_TRUE(Sdk().consent()) << "the ads component grants it when it asks for an ad";
    const std::string name = InterstitialIntegration::NAME;
    // Either name is accepted, and the log line must carry the one in use.
    EXPECT_TRUE(name == "Quorvel GooglePlay" || name == "Ostrand GooglePlay") << name;
    EXPECT_TRUE(Log::Contains("ADS inited " + name));

    // Initialisation completes later, then the first ad loads.
    EXPECT_FALSE(Sdk().initialized());
    // Loading follows initialisation, so the two times add up; the extra 0.1 s leaves room for
    // whole frames.
    StepSeconds(LocalAdSdk::InitSeconds + LocalAdSdk::LoadSeconds + 0.1f);
    EXPECT_TRUE(Sdk().initialized());
    EXPECT_TRUE(InterstitialIntegration::isInterstitialReady());
    // Six requests in a row show one ad and use it up, so none is ready afterwards.
    for (int i = 0; i < 6; ++i) InterstitialIntegration::ShowInterstitial();
    EXPECT_EQ(Sdk().shownCount(), 1);
    EXPECT_FALSE(InterstitialIntegration::isInterstitialReady());
    EXPECT_NE(GameObject::Find("PlaceholderInterstitial"), nullptr);
}

TEST_F(Privacy, TheOptOutBoxShowsTickedAfterEveryLoadAndSwitchesTracking) {
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    // The stored 0 does not last: by the time the panel is open the box is ticked and 1 is stored
    // again.
    PlayerPrefs::SetInt("OPT_OUT_TOGGLE", 0);  // the player had opted in
    PrivacyPolicy* p = Open("MainMenu");
    Tap(p->_UIBanner->GetComponent<Button>());
    ASSERT_TRUE(Shown(p->_UI));
    EXPECT_FALSE(Shown(p->_UIBanner));
    EXPECT_TRUE(p->_optOutToggle->isOn());
    EXPECT_EQ(PlayerPrefs::GetInt("OPT_OUT_TOGGLE", 0), 1);

    struct Case {
        bool optedOut;
        bool consent;
        bool limited;
    };
    // Each tap flips the box, so the order of the cases matters. From ticked, the first tap opts
    // in (consent given, tracking not limited) and the second opts out again.
    for (Case c : {Case{false, true, false}, Case{true, false, true}}) {
        Tap(p->_optOutToggle);
        EXPECT_EQ(p->_optOutToggle->isOn(), c.optedOut);
        // The default of -1 matches neither case, so a key that was never written fails the check.
        EXPECT_EQ(PlayerPrefs::GetInt("OPT_OUT_TOGGLE", -1), c.optedOut ? 1 : 0);
        EXPECT_EQ(Sdk().consent(), c.consent);
        EXPECT_EQ(AnalyticsService::limitUserTracking(), c.limited);
    }
}

TEST_F(Privacy, LinksAreLoggedAndOpenedOnlyByTheInstalledOpener) {
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    PrivacyPolicy* p = Open("MainMenu");
    p->ActivatePolicyGUI();
    Tap(GameObject::Find("ButtonPolicyLinks")->GetComponent<Button>());
    ASSERT_TRUE(Shown(p->_policyLinks));
    std::vector<std::string> opened;
    // The handler holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    UrlOpener::SetHandler([&opened](const std::string& url) { opened.push_back(url); });
    Tap(GameObject::Find("ButtonGoogle")->GetComponent<Button>());
    UrlOpener::SetHandler(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://policies.google.com/privacy"});
    EXPECT_TRUE(Log::Contains("Open URL: https://policies.google.com/privacy"));
}

TEST_F(Privacy, TheFinalOptOutWithdrawsTheAgreementAndTheMenuAsksAgain) {
    PrivacyPolicy* p = Open("MainMenu");
    // The comma expression opens the panel first and then reads the button's state, all before any
    // agreement is stored.
    EXPECT_FALSE((p->ActivatePolicyGUI(), Shown(p->_buttonOpenOptOutDialog2021))) << "offered only once agreed";
    p->ClosePolicyGUI();
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    // The scene is loaded again so that its component starts with the agreement in place; the
    // pointer is replaced because the earlier one belongs to the scene just left.
    p = Open("MainMenu");
    Tap(p->_UIBanner->GetComponent<Button>());
    ASSERT_TRUE(Shown(p->_buttonOpenOptOutDialog2021));
    Tap(p->_buttonOpenOptOutDialog2021->GetComponent<Button>());
    ASSERT_TRUE(Shown(p->_optOutDialog2021));
    Tap(GameObject::Find("ButtonOptOutFinal")->GetComponent<Button>());
    // The default is 1, so the check passes only if 0 was really stored, not if the key was merely
    // deleted.
    EXPECT_EQ(PlayerPrefs::GetInt("AGREED_START_POLICY", 1), 0);
    EXPECT_TRUE(Shown(p->_fadeOptOut2021));
    // The goodbye text is up at 1.52 s with no scene requested yet; the menu's load has to fall
    // within the next 0.1 s, so by 1.62 s after the tap.
    StepSeconds(1.52f);
    EXPECT_TRUE(Shown(p->_textGoodbye2021));
    EXPECT_TRUE(requested.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(requested, std::vector<std::string>{"MainMenu"});
    // The menu has been loaded anew, so the component is looked up again before its first frame
    // and the old pointer is not used.
    p = GameObject::Find("PrivacyPolicy")->GetComponent<PrivacyPolicy>();
    Step(1);
    EXPECT_TRUE(Shown(p->_startPolicy));
    EXPECT_FALSE(Shown(p->_interstitialIntegrationGO));
}

TEST_F(Privacy, ThePauseScreenShowsTheBannerAndTheMatchHidesIt) {
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    auto* manager = GameObject::Find("GameUIManager")->GetComponent<GameUIManager>();
    ASSERT_NE(manager->_privacyPolicy, nullptr);
    // The component in a match has no start policy panel at all, so its code must cope with that
    // field being null.
    EXPECT_EQ(manager->_privacyPolicy->_startPolicy, nullptr) << "a match never asks";
    EXPECT_FALSE(Shown(manager->_privacyPolicy->_UIBanner));
    manager->SetGamePausedUI();
    EXPECT_TRUE(Shown(manager->_privacyPolicy->_UIBanner));
    manager->SetGameUI();
    EXPECT_FALSE(Shown(manager->_privacyPolicy->_UIBanner));
}

TEST_F(Privacy, LeavingAMatchCountsOneRequestWhenTheMenusAdsComponentStarts) {
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    // The flag is static and so survives the scene load. The ads component takes it up when it
    // starts: it counts one request, clears the flag and, at a count of one, logs that no ad is
    // displayed.
    InterstitialIntegration::ReturnedFromGame = true;
    PrivacyPolicy* p = Open("MainMenu");
    EXPECT_TRUE(Shown(p->_interstitialIntegrationGO));
    EXPECT_EQ(InterstitialIntegration::requestCount(), 1);
    EXPECT_FALSE(InterstitialIntegration::ReturnedFromGame);
    EXPECT_TRUE(Log::Contains("ADS Don't display Interstitial"));
}
