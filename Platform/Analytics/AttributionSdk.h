#pragma once
// Stand-in for the mobile attribution SDK: debug switch, initialisation with the developer key,
// start, the ad-revenue module, in-app events and ad-revenue reports, recorded under the sink
// "attribution" (a revenue report as the event "ad_revenue"). The key is never recorded.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Analytics/SdkStartBehaviour.h"
#include "Platform/Core/Signal.h"

namespace Platform::Analytics {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

class AttributionSdk {
public:
    static constexpr const char* SinkName = "attribution";
    static constexpr const char* AdRevenueEventName = "ad_revenue";

    static AttributionSdk& Instance();

    void SetIsDebug(bool enabled);
    void InitSdk(const std::string& developerKey);
    void StartSdk();
    void StartAdRevenue();
    void SendEvent(const std::string& name, const TextParameters& values);
    void LogAdRevenue(const std::string& monetizationNetwork, int mediationNetworkCode, double revenue,
                      const std::string& currencyCode, const TextParameters& additionalParameters);

    void SetBehaviour(const SdkStartBehaviour& behaviour);
    bool IsStarted() const;
    bool IsAdRevenueStarted() const;
    bool IsDebug() const;
    bool HasDeveloperKey() const;

private:
    AttributionSdk();
    void ThrowWhenEventsFail() const;

    mutable std::mutex _mutex;
    SdkStartBehaviour _behaviour;
    bool _debug = false;
    bool _hasKey = false;
    bool _started = false;
    bool _adRevenueStarted = false;
    Connection _reset;
};

}  // namespace Platform::Analytics
