/*
 * Reports when an MREC ad is shown or closed, and hands back a connection for each handler that is
 * added.
 */
#pragma once
#include <functional>

#include "Platform/Core/Signal.h"

namespace Korvashane::Common::Ads::Mediation {

class IMrecAdEventsEmitter {
public:
    virtual ~IMrecAdEventsEmitter() = default;
    virtual Platform::Connection OnMrecShown(std::function<void()> handler) = 0;
    virtual Platform::Connection OnMrecClosed(std::function<void()> handler) = 0;
};

}  // namespace Korvashane::Common::Ads::Mediation
