/*
 * Picks a publisher account, starts the ad SDK with it once per process and decides when an
 * interstitial is tried. Start does the setup and asks for a load when no ad is ready; Update then
 * advances the local SDK, whose pending initialisation and load finish only as it ticks. The flags
 * and counters are static, so they carry over from one scene's component to the next.
 */
#include "services/interstitial_integration.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "services/analytics_service.h"
#include "services/local_ad_sdk.h"

const InterstitialIntegration::Account& InterstitialIntegration::PrimaryAccount() {
    static const Account a{COURTSIDE_ADS_QVL_APP_KEY,          "Quorvel GooglePlay",
                           COURTSIDE_ADS_QVL_APPLOVIN_SDK_KEY, COURTSIDE_ADS_QVL_APPLOVIN_UNIT_ID,
                           COURTSIDE_ADS_QVL_CHARTBOOST_APP_ID, COURTSIDE_ADS_QVL_CHARTBOOST_SIGNATURE};
    return a;
}

const InterstitialIntegration::Account& InterstitialIntegration::PartnerAccount() {
    static const Account a{COURTSIDE_ADS_PARTNER_APP_KEY,          "Ostrand GooglePlay",
                           COURTSIDE_ADS_PARTNER_APPLOVIN_SDK_KEY, COURTSIDE_ADS_PARTNER_APPLOVIN_UNIT_ID,
                           COURTSIDE_ADS_PARTNER_CHARTBOOST_APP_ID, COURTSIDE_ADS_PARTNER_CHARTBOOST_SIGNATURE};
    return a;
}

LocalAdSdk& InterstitialIntegration::LocalAgent() {
    // Built on first use and shared by the whole process, so an ad loaded in one scene can be
    // shown from a later one.
    static LocalAdSdk sdk;
    return sdk;
}

AdSdk& InterstitialIntegration::Agent() { return LocalAgent(); }

bool InterstitialIntegration::isInterstitialReady() { return Agent().isInterstitialReady(); }

void InterstitialIntegration::ResetProcessState() {
    _inited = false;
    ReturnedFromGame = false;
    NAME.clear();
    ResetCounters();
    LocalAgent().Reset();
}

void InterstitialIntegration::OnEnable() {
    // The SDK raises this from its tick, once per initialisation; a component enabled after that
    // moment does not hear it.
    Agent().onSdkInitializationCompletedEvent.Subscribe(this, &InterstitialIntegration::SdkInitializationCompletedEvent);
}

void InterstitialIntegration::OnDisable() { Agent().onSdkInitializationCompletedEvent.Unsubscribe(this); }

void InterstitialIntegration::SdkInitializationCompletedEvent() { Log::Write("ADS SdkInitializationCompletedEvent"); }

void InterstitialIntegration::InitSdk() {
    // Three launches in ten run under the partner account; a draw of exactly 0.3 is one of them.
    const Account& account = Random::value() <= 0.3f ? PartnerAccount() : PrimaryAccount();
    NAME = account.name;
    APPLOVIN_APP_ID = account.applovinSdkKey;
    applovinAppUnitID = account.applovinUnitId;
    CHARTBOOST_APP_ID = account.chartboostAppId;
    CHARTBOOST_APP_SIGNATURE = account.chartboostSignature;
    CHARTBOOST_INTERSTITIAL_UNIT_ID.clear();
    IRON_SOURCE_APP_KEY = account.appKey;

    AdSdk& sdk = Agent();
    Log::Write("ADS validateIntegration " + NAME);
    sdk.validateIntegration();
    Log::Write("ADS plugin version " + sdk.pluginVersion());
    // Consent is set before init, so the SDK already has it when initialisation begins.
    sdk.setConsent(true);
    Log::Write("ADS init " + NAME);
    sdk.init(IRON_SOURCE_APP_KEY);
    AnalyticsService::SetLimitUserTracking(true);
    _inited = true;
    Log::Write("ADS inited " + NAME);
}

void InterstitialIntegration::Start() {
    if (!_inited) InitSdk();
    AdSdk& sdk = Agent();
    if (!sdk.isInterstitialReady()) {
        sdk.setConsent(true);
        Log::Write("ADS isInterstitialReady: false, loading");
        sdk.loadInterstitial();
    }
    // A load requested just above finishes in a later tick, so only an ad loaded earlier can show
    // here. The flag is cleared even when the counter or a missing ad holds the show back.
    if (ReturnedFromGame) {
        ShowInterstitial();
        ReturnedFromGame = false;
    }
}

// The local SDK works on real time, so a paused match still finishes a load.
void InterstitialIntegration::Update() { LocalAgent().Tick(Time::unscaledDeltaTime); }

void InterstitialIntegration::OnApplicationPause(bool paused) { Agent().onApplicationPause(paused); }

void InterstitialIntegration::ShowInterstitial() {
    ++_requests;
    // Five requests are turned away; the sixth sets the count back to 0 and goes on, so the
    // twelfth is the next to try.
    if (++_adCounter < 6) {
        Log::Write("ADS Don't display Interstitial");
        return;
    }
    _adCounter = 0;
    Log::Write("ShowInterstialGameOverSurvival");
    if (!isInterstitialReady()) return;  // the request is used up all the same
    Log::Write("ADS isInterstitialReady: true, showing");
    Agent().showInterstitial();
}
