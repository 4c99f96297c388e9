#pragma once
// Interstitial ads: requests to show are counted and every sixth one tries to show an ad.
class InterstitialIntegration {
public:
    static inline bool ReturnedFromGame = false;
    static void ShowInterstial();
    static bool isInterstitialReady() { return _ready; }
    static int adCounter() { return _adCounter; }
    static int requestCount() { return _requests; }
    static void ResetCounters() { _adCounter = _requests = 0; }

private:
    static inline int _adCounter = 0;
    static inline int _requests = 0;
    static inline bool _ready = false;
};
