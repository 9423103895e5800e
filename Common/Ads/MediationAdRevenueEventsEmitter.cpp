/*
 * Subscribes one shared handler to the paid-revenue callbacks of interstitial, rewarded, banner
 * and MREC ads and turns each report into an event on the main thread. Connect copies the raiser
 * and sender into the handler, OnAdRevenuePaidEvent filters and posts, and the posted step builds
 * the arguments and raises the event.
 */
#include "Common/Ads/MediationAdRevenueEventsEmitter.h"

#include "Common/Ads/MainThreadRaise.h"
#include "Platform/Ads/MediationSdk.h"

namespace Korvashane::Common::Ads::Mediation {

void MediationAdRevenueEventsEmitter::Connect() {
    auto& sdk = Platform::Ads::MediationSdk::Instance();
    // The sender is only an identity; the record carries everything a subscriber reads.
    auto handler = [raise = _revenue.Raiser(), sender = static_cast<const void*>(this)](
                       const std::string& unitId, const Platform::Ads::AdInfo& info) {
        OnAdRevenuePaidEvent(raise, sender, unitId, info);
    };
    _sdkConnections.push_back(sdk.Interstitial.RevenuePaid.Add(handler));
    _sdkConnections.push_back(sdk.Rewarded.RevenuePaid.Add(handler));
    _sdkConnections.push_back(sdk.Banner.RevenuePaid.Add(handler));
    _sdkConnections.push_back(sdk.Mrec.RevenuePaid.Add(handler));
}

void MediationAdRevenueEventsEmitter::OnAdRevenuePaidEvent(const Raise& raise, const void* sender,
                                                           const std::string&,
                                                           const Platform::Ads::AdInfo& info) {
    // A negative amount is dropped before anything is posted, while 0 still goes through as an
    // event.
    if (info.Revenue < 0)
        return;
    // info is captured by value, since the SDK's reference need not outlive the callback when the
    // step is posted.
    RunOnMainThread([raise, sender, info] {
        AdRevenueEventArgs args(AdPlatform, info.NetworkName, info.AdUnitIdentifier, info.AdUnitIdentifier,
                                info.AdFormat, info.Revenue, DefaultCurrency,
                                Platform::Ads::MediationSdk::Instance().Configuration().CountryCode,
                                info.Placement, info.NetworkPlacement, info.RevenuePrecision, info.DspName);
        raise(sender, args);
    });
}

}  // namespace Korvashane::Common::Ads::Mediation
