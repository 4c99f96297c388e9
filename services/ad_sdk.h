#pragma once
// The interstitial-ad SDK as the game uses it (ironSource LevelPlay's agent): initialisation that
// completes later through an event, consent, loading in the background, a readiness check, a
// show the game does not wait for, and the application's pause state.
#include <string>

#include "platform/event.h"

class AdSdk {
public:
    virtual ~AdSdk() = default;

    // Raised once initialisation has completed.
    Event<> onSdkInitializationCompletedEvent;

    virtual void validateIntegration() = 0;
    virtual std::string pluginVersion() const = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void init(const std::string& appKey) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void onApplicationPause(bool paused) = 0;
};
