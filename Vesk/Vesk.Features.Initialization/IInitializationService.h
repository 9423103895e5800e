#pragma once
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Features.Initialization/ConfigurationArgs.h"

namespace Korvashane::Vesk::Features::Initialization {

class IInitializationService {
public:
    virtual ~IInitializationService() = default;
    // Opens the database, imports the configuration and starts the cloud. Never fails: each
    // stage logs its own failure and the next one runs.
    virtual Platform::Async::Task<> Initialize(ConfigurationArgs args) = 0;
    // Raises InvalidOperationException before the database is open.
    virtual void Vacuum() = 0;
};

}  // namespace Korvashane::Vesk::Features::Initialization
