#include "Engine/Scripts/Device/DeviceInfo.h"

#include "Engine/Scripts/Device/LinuxInfoProvider.h"

namespace Korvashane::Engine::Device {

std::mutex DeviceInfo::s_syncRoot;
std::unique_ptr<IInfoProvider> DeviceInfo::s_infoProvider;

IInfoProvider& DeviceInfo::Info() {
    std::lock_guard lock(s_syncRoot);
    if (!s_infoProvider) s_infoProvider = std::make_unique<LinuxInfoProvider>();
    return *s_infoProvider;
}

}  // namespace Korvashane::Engine::Device
