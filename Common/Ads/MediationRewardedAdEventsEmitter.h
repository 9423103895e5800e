/*
 * Keeps a shown event without arguments and a closed event whose flag tells whether the raise came
 * from a reward.
 */
#pragma once
#include "Common/Ads/AdEvent.h"
#include "Common/Ads/IRewardedAdEventsEmitter.h"
#include "Common/Ads/MediationAdEventsEmitter.h"

namespace Korvashane::Common::Ads::Mediation {

class MediationRewardedAdEventsEmitter : public MediationAdEventsEmitter, public IRewardedAdEventsEmitter {
public:
    void Connect() override;

    // The flag is false for both a failed display and a hidden ad, so a handler can't tell those
    // two apart.
    Platform::Connection OnRewardedVideoClosed(std::function<void(bool success)> handler) override {
        return _closed.Add(std::move(handler));
    }
    Platform::Connection OnRewardedVideoShown(std::function<void()> handler) override {
        return _shown.Add(std::move(handler));
    }

private:
    AdEvent<bool> _closed;
    AdEvent<> _shown;
};

}  // namespace Korvashane::Common::Ads::Mediation
