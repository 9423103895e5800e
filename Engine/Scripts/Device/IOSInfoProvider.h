#pragma once
// The iOS side is not built: every fact fails as not implemented.
#include "Engine/Scripts/Device/BaseInfoProvider.h"

namespace Korvashane::Engine::Device {

class IOSInfoProvider final : public BaseInfoProvider {
public:
    std::string GetAttribution() override;
    std::string GetAdvertiserId() override;
    std::string GetAppPkgName() override;
    std::string GetPkgVerCode() override;
    std::string GetPkgInfoVerName() override;
    std::string GetExtInfoVer() override;
    std::string GetOsVersion() override;
    std::string GetDevModelName() override;
    std::string GetLocale() override;
    std::string GetDevTimezoneAbv() override;
    std::string GetCarrierName() override;
    std::int64_t GetScreenWidth() override;
    std::int64_t GetScreenHeight() override;
    std::string GetScreenDensity() override;
    std::int64_t GetCpuCores() override;
    std::int64_t GetExtStorageSize() override;
    std::int64_t GetAvlStorageSize() override;
    std::string GetDevTimezone() override;
};

}  // namespace Korvashane::Engine::Device
