#pragma once
// Turns the mediation SDK's callbacks of one ad format into the library's own events, raised on
// the main thread. Connect subscribes to the SDK; Disconnect removes exactly those subscriptions.
#include <vector>

#include "Platform/Core/Signal.h"

namespace Korvashane::Common::Ads::Mediation {

class MediationAdEventsEmitter {
public:
    virtual ~MediationAdEventsEmitter() { Disconnect(); }
    virtual void Connect() = 0;
    virtual void Disconnect() {
        for (auto& connection : _sdkConnections)
            connection.Disconnect();
        _sdkConnections.clear();
    }

protected:
    std::vector<Platform::Connection> _sdkConnections;
};

}  // namespace Korvashane::Common::Ads::Mediation
