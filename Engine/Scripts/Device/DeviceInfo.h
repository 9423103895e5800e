#pragma once
// The device-information provider of the process, made once on first use. On this platform
// it reads the facts of the Linux machine (LinuxInfoProvider).
#include <memory>
#include <mutex>

#include "Engine/Scripts/Device/IInfoProvider.h"

namespace Korvashane::Engine::Device {

class DeviceInfo {
public:
    static IInfoProvider& Info();

private:
    static std::mutex s_syncRoot;
    static std::unique_ptr<IInfoProvider> s_infoProvider;
};

}  // namespace Korvashane::Engine::Device
