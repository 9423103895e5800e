/*
 * Keeps two banner events without arguments and returns a connection for every handler added.
 * Connect feeds them from SDK callbacks.
 */
#pragma once
#include "Common/Ads/AdEvent.h"
#include "Common/Ads/IBannerAdEventsEmitter.h"
#include "Common/Ads/MediationAdEventsEmitter.h"

namespace Korvashane::Common::Ads::Mediation {

class MediationBannerAdsEventsEmitter : public MediationAdEventsEmitter, public IBannerAdEventsEmitter {
public:
    void Connect() override;

    Platform::Connection OnBannerShown(std::function<void()> handler) override {
        return _shown.Add(std::move(handler));
    }
    Platform::Connection OnBannerClosed(std::function<void()> handler) override {
        return _closed.Add(std::move(handler));
    }

    // These raise the events without an SDK callback, for a banner that code itself shows or
    // hides.
    void NotifyBannerShown();
    void NotifyBannerClosed();

private:
    AdEvent<> _shown;
    AdEvent<> _closed;
};

}  // namespace Korvashane::Common::Ads::Mediation
