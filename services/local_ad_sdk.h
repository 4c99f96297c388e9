#pragma once
// The ad SDK this build has: no network. It keeps the SDK's contract — initialisation and
// loading finish a moment later on real time, an ad shows only once loaded and is used up by
// showing, consent and pause state are remembered — logs every call with "ADS", and shows a
// plain placeholder interstitial that a click or a few seconds dismiss.
#include "services/ad_sdk.h"

class LocalAdSdk : public AdSdk {
public:
    static constexpr float InitSeconds = 0.5f;  // from init() to the completion event
    static constexpr float LoadSeconds = 1.0f;  // from loadInterstitial() (once inited) to ready

    void validateIntegration() override;
    std::string pluginVersion() const override { return "local-1.0"; }
    void setConsent(bool consent) override;
    void init(const std::string& appKey) override;
    bool isInterstitialReady() const override { return _ready; }
    void loadInterstitial() override;
    void showInterstitial() override;
    void onApplicationPause(bool paused) override;

    // Advances the pending initialisation and load by real (unscaled) time.
    void Tick(float unscaledDeltaTime);

    bool consent() const { return _consent; }
    bool initialized() const { return _initialized; }
    bool paused() const { return _paused; }
    int shownCount() const { return _shown; }
    const std::string& appKey() const { return _appKey; }

    // A fresh process: nothing initialised, loaded or consented.
    void Reset();

private:
    std::string _appKey;
    bool _consent = false;
    bool _initStarted = false;
    bool _initialized = false;
    bool _loading = false;
    bool _ready = false;
    bool _paused = false;
    float _initLeft = 0.0f;
    float _loadLeft = 0.0f;
    int _shown = 0;
};
