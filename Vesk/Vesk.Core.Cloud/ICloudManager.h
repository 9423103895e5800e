#pragma once
// Starts the cloud client once per process.
#include "Platform/Async/Task.h"

namespace Korvashane::Vesk::Core::Cloud {

class ICloudManager {
public:
    virtual ~ICloudManager() = default;
    virtual bool IsInitialized() = 0;
    // Completes, on the main thread, with IsInitialized() once the attempt it joined ended.
    virtual Platform::Async::Task<bool> Initialize() = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
