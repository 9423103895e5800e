/*
 * Turns the mediation SDK's banner expand and collapse callbacks into the shown and closed events,
 * passing each raise through RunOnMainThread. The two Notify methods raise the same events from
 * code, so a listener can't tell which source it heard.
 */
#include "Common/Ads/MediationBannerAdsEventsEmitter.h"

#include "Common/Ads/MainThreadRaise.h"
#include "Platform/Ads/MediationSdk.h"

namespace Korvashane::Common::Ads::Mediation {

void MediationBannerAdsEventsEmitter::Connect() {
    using Platform::Ads::AdInfo;
    auto& sdk = Platform::Ads::MediationSdk::Instance().Banner;
    // The lambda captures the raiser and not this, so the callback never reaches into the emitter
    // itself.
    _sdkConnections.push_back(sdk.Expanded.Add(
        [raise = _shown.Raiser()](const std::string&, const AdInfo&) { RunOnMainThread(raise); }));
    _sdkConnections.push_back(sdk.Collapsed.Add(
        [raise = _closed.Raiser()](const std::string&, const AdInfo&) { RunOnMainThread(raise); }));
    // A failed load hands over an empty call, so no listener hears of it through this class.
    _sdkConnections.push_back(sdk.LoadFailed.Add(
        [](const std::string&, const Platform::Ads::ErrorInfo&) { RunOnMainThread([] {}); }));
}

void MediationBannerAdsEventsEmitter::NotifyBannerShown() {
    RunOnMainThread(_shown.Raiser());
}
void MediationBannerAdsEventsEmitter::NotifyBannerClosed() {
    RunOnMainThread(_closed.Raiser());
}

}  // namespace Korvashane::Common::Ads::Mediation
