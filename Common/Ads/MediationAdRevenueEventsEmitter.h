/*
 * Offers the mediation SDK's revenue reports as one event with a sender and a full argument
 * record. Handlers added through OnAdRevenueReceived stay with _revenue, apart from the SDK
 * connections that Connect opens, so they can be added before Connect.
 */
#pragma once
#include <functional>

#include "Common/Ads/AdEvent.h"
#include "Common/Ads/AdRevenueEventArgs.h"
#include "Common/Ads/MediationAdEventsEmitter.h"
#include "Platform/Ads/AdInfo.h"

namespace Korvashane::Common::Ads::Mediation {

using AdRevenueEventHandler = std::function<void(const void* sender, const AdRevenueEventArgs& args)>;

class MediationAdRevenueEventsEmitter : public MediationAdEventsEmitter {
public:
    static constexpr const char* AdPlatform = "SimulatedMediation";
    static constexpr const char* DefaultCurrency = "USD";

    void Connect() override;
    Platform::Connection OnAdRevenueReceived(AdRevenueEventHandler handler) {
        return _revenue.Add(std::move(handler));
    }

private:
    using Raise = std::function<void(const void* const&, const AdRevenueEventArgs&)>;
    // Static: an SDK callback already under way may still run after Disconnect.
    static void OnAdRevenuePaidEvent(const Raise& raise, const void* sender, const std::string& unitId,
                                     const Platform::Ads::AdInfo& adInfo);

    // The sender type is a bare const void*, so handlers can compare it but not call through it.
    AdEvent<const void*, AdRevenueEventArgs> _revenue;
};

}  // namespace Korvashane::Common::Ads::Mediation
