#pragma once
// Interstitial ads. Each scene that holds a privacy component has one of these on an inactive
// object; the privacy component activates it once the start policy is accepted. Its first start
// in a process initialises the SDK under one of two publisher accounts, every start asks for an
// ad when none is ready, and every sixth request to show one tries to.
#include <string>

#include "platform/component.h"

class AdSdk;
class LocalAdSdk;

class InterstitialIntegration : public Component {
public:
    // Set by the match flow when the player leaves a match for the menu; consumed by the next
    // start of an ads component.
    static inline bool ReturnedFromGame = false;

    // One account's values, from the build settings.
    struct Account {
        const char* appKey;
        const char* name;
        const char* applovinSdkKey;
        const char* applovinUnitId;
        const char* chartboostAppId;
        const char* chartboostSignature;
    };
    static const Account& PrimaryAccount();
    static const Account& PartnerAccount();

    // Filled at the first initialisation, passed to no call.
    static inline std::string NAME;
    static inline std::string APPLOVIN_APP_ID;
    static inline std::string applovinAppUnitID;
    static inline std::string CHARTBOOST_APP_ID;
    static inline std::string CHARTBOOST_APP_SIGNATURE;
    static inline std::string CHARTBOOST_INTERSTITIAL_UNIT_ID;

    std::string IRON_SOURCE_APP_KEY = PrimaryAccount().appKey;
    std::string IRON_SOURCE_APP_KEY_QVL = PrimaryAccount().appKey;
    std::string IRON_SOURCE_APP_KEY_PARTNER = PartnerAccount().appKey;

    // The process's SDK: the local one in this build.
    static AdSdk& Agent();
    static LocalAdSdk& LocalAgent();

    static void ShowInterstitial();
    static bool isInterstitialReady();
    static bool inited() { return _inited; }
    static int adCounter() { return _adCounter; }
    static int requestCount() { return _requests; }
    static void ResetCounters() { _adCounter = _requests = 0; }
    // As at a new launch: not initialised, no account, the SDK fresh, counters at 0.
    static void ResetProcessState();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void SdkInitializationCompletedEvent();

private:
    void InitSdk();
    static inline bool _inited = false;
    static inline int _adCounter = 0;
    static inline int _requests = 0;
};
