/*
 * Reduces four rewarded-ad callbacks to two events: shown, and closed with a success flag. Only
 * the reward callback sends true; a failed display and a hidden ad send false.
 */
#include "Common/Ads/MediationRewardedAdEventsEmitter.h"

#include "Common/Ads/MainThreadRaise.h"
#include "Platform/Ads/MediationSdk.h"

namespace Korvashane::Common::Ads::Mediation {

void MediationRewardedAdEventsEmitter::Connect() {
    using Platform::Ads::AdInfo;
    auto& sdk = Platform::Ads::MediationSdk::Instance().Rewarded;
    // Three callbacks share this raiser. Each inner lambda copies it, so the call handed to the
    // main thread owns what it needs after the SDK callback returns.
    auto closed = _closed.Raiser();
    _sdkConnections.push_back(sdk.Displayed.Add(
        [raise = _shown.Raiser()](const std::string&, const AdInfo&) { RunOnMainThread(raise); }));
    _sdkConnections.push_back(
        sdk.DisplayFailed.Add([closed](const std::string&, const Platform::Ads::ErrorInfo&, const AdInfo&) {
            RunOnMainThread([closed] { closed(false); });
        }));
    _sdkConnections.push_back(
        sdk.ReceivedReward.Add([closed](const std::string&, const Platform::Ads::Reward&, const AdInfo&) {
            RunOnMainThread([closed] { closed(true); });
        }));
    _sdkConnections.push_back(sdk.Hidden.Add(
        [closed](const std::string&, const AdInfo&) { RunOnMainThread([closed] { closed(false); }); }));
}

}  // namespace Korvashane::Common::Ads::Mediation
