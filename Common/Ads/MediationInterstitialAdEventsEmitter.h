/*
 * Keeps separate closed, show-failed and shown events for interstitials. Subscribers add handlers
 * through the interface methods, and Connect ties the events to the SDK, so handlers and SDK
 * callbacks meet only in these three fields.
 */
#pragma once
#include "Common/Ads/AdEvent.h"
#include "Common/Ads/IInterstitialAdEventsEmitter.h"
#include "Common/Ads/MediationAdEventsEmitter.h"

namespace Korvashane::Common::Ads::Mediation {

class MediationInterstitialAdEventsEmitter : public MediationAdEventsEmitter,
                                             public IInterstitialAdEventsEmitter {
public:
    void Connect() override;

    Platform::Connection OnInterstitialVideoClosed(std::function<void()> handler) override {
        return _closed.Add(std::move(handler));
    }
    // Unlike a rewarded ad, whose failure arrives as closed with false, a failed show has its own
    // event here.
    Platform::Connection OnInterstitialVideoShowFailed(std::function<void()> handler) override {
        return _showFailed.Add(std::move(handler));
    }
    Platform::Connection OnInterstitialVideoShown(std::function<void()> handler) override {
        return _shown.Add(std::move(handler));
    }

private:
    AdEvent<> _closed;
    AdEvent<> _showFailed;
    AdEvent<> _shown;
};

}  // namespace Korvashane::Common::Ads::Mediation
