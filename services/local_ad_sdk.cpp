#include "services/local_ad_sdk.h"

#include "platform/log.h"
#include "services/placeholder_interstitial.h"

void LocalAdSdk::validateIntegration() { Log::Write("ADS validateIntegration: local SDK, no ad networks mediated"); }

void LocalAdSdk::setConsent(bool consent) {
    _consent = consent;
    Log::Write(std::string("ADS setConsent ") + (consent ? "true" : "false"));
}

void LocalAdSdk::init(const std::string& appKey) {
    Log::Write("ADS SDK initialising");  // the key stays out of the log
    if (_initStarted) return;  // the SDK initialises once per process
    _appKey = appKey;
    _initStarted = true;
    _initLeft = InitSeconds;
}

void LocalAdSdk::loadInterstitial() {
    Log::Write("ADS loadInterstitial");
    if (_ready || _loading) return;
    _loading = true;
    _loadLeft = LoadSeconds;
}

void LocalAdSdk::showInterstitial() {
    if (!_ready) {
        Log::Write("ADS showInterstitial: no ad loaded");
        return;
    }
    _ready = false;  // an ad shows once
    ++_shown;
    Log::Write("ADS showInterstitial");
    PlaceholderInterstitial::Show();
}

void LocalAdSdk::onApplicationPause(bool paused) {
    _paused = paused;
    Log::Write(std::string("ADS onApplicationPause ") + (paused ? "true" : "false"));
}

void LocalAdSdk::Tick(float dt) {
    if (_initStarted && !_initialized) {
        _initLeft -= dt;
        if (_initLeft <= 0.0f) {
            _initialized = true;
            onSdkInitializationCompletedEvent.Invoke();
        }
    }
    // Loading waits for initialisation, as a real SDK's first request does.
    if (_loading && _initialized) {
        _loadLeft -= dt;
        if (_loadLeft <= 0.0f) {
            _loading = false;
            _ready = true;
            Log::Write("ADS interstitial loaded");
        }
    }
}

void LocalAdSdk::Reset() {
    // Subscribers stay: they belong to the components alive now.
    _appKey.clear();
    _consent = _initStarted = _initialized = _loading = _ready = _paused = false;
    _initLeft = _loadLeft = 0.0f;
    _shown = 0;
}
