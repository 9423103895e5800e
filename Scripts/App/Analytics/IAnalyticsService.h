#pragma once
// One outside analytics service. Events tracked before it is ready wait in its queue and are
// delivered in order once it is. Main thread only.
#include <string>

#include "Platform/Async/Task.h"
#include "Scripts/App/Analytics/AnalyticsValue.h"
#include "Scripts/App/Analytics/ServiceState.h"

namespace Korvashane::Tessaline::App::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual ServiceState State() const = 0;
    // Fails (AggregateException) when the service could not start; a later call starts over.
    virtual Platform::Async::Task<> Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) = 0;
};

}  // namespace Korvashane::Tessaline::App::Analytics
