#include "services/interstitial_integration.h"

#include "platform/log.h"

void InterstitialIntegration::ShowInterstial() {
    ++_requests;
    if (++_adCounter < 6) return;
    _adCounter = 0;
    Log::Write("ShowInterstialGameOverSurvival");
    if (isInterstitialReady()) Log::Write("ADS isInterstitialReady: true, showing");
}
