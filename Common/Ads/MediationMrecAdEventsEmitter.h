/*
 * Keeps the shown and closed events for mrec ads and returns a connection to whoever adds a
 * handler.
 */
#pragma once
#include "Common/Ads/AdEvent.h"
#include "Common/Ads/IMrecAdEventsEmitter.h"
#include "Common/Ads/MediationAdEventsEmitter.h"

namespace Korvashane::Common::Ads::Mediation {

// Neither event carries arguments, so a handler can't learn from the call which unit or placement
// it concerns.
class MediationMrecAdEventsEmitter : public MediationAdEventsEmitter, public IMrecAdEventsEmitter {
public:
    void Connect() override;

    Platform::Connection OnMrecShown(std::function<void()> handler) override {
        return _shown.Add(std::move(handler));
    }
    Platform::Connection OnMrecClosed(std::function<void()> handler) override {
        return _closed.Add(std::move(handler));
    }

    void NotifyMrecShown();
    void NotifyMrecClosed();

private:
    AdEvent<> _shown;
    AdEvent<> _closed;
};

}  // namespace Korvashane::Common::Ads::Mediation
