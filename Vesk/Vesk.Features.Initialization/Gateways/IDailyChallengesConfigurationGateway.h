#pragma once
// Brings one configuration asset into the backend; the task fails when the import fails.
#include <string>

#include "Platform/Async/Task.h"

namespace Korvashane::Vesk::Features::Initialization {

class IDailyChallengesConfigurationGateway {
public:
    virtual ~IDailyChallengesConfigurationGateway() = default;
    virtual Platform::Async::Task<> SyncDailyChallengesConfiguration(std::string configurationPath) = 0;
};

}  // namespace Korvashane::Vesk::Features::Initialization
