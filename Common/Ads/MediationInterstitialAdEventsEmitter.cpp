/*
 * Forwards the interstitial callbacks for display, failed display and hiding to three events
 * without arguments; the unit id, error and ad info are dropped on the way.
 */
#include "Common/Ads/MediationInterstitialAdEventsEmitter.h"

#include "Common/Ads/MainThreadRaise.h"
#include "Platform/Ads/MediationSdk.h"

namespace Korvashane::Common::Ads::Mediation {

void MediationInterstitialAdEventsEmitter::Connect() {
    auto& sdk = Platform::Ads::MediationSdk::Instance().Interstitial;
    // A failed display raises only the show-failed event, not closed, so code that waits for an
    // attempt to end must listen to both.
    _sdkConnections.push_back(sdk.DisplayFailed.Add(
        [raise = _showFailed.Raiser()](const std::string&, const Platform::Ads::ErrorInfo&,
                                       const Platform::Ads::AdInfo&) { RunOnMainThread(raise); }));
    _sdkConnections.push_back(
        sdk.Displayed.Add([raise = _shown.Raiser()](const std::string&, const Platform::Ads::AdInfo&) {
            RunOnMainThread(raise);
        }));
    _sdkConnections.push_back(
        sdk.Hidden.Add([raise = _closed.Raiser()](const std::string&, const Platform::Ads::AdInfo&) {
            RunOnMainThread(raise);
        }));
}

}  // namespace Korvashane::Common::Ads::Mediation
