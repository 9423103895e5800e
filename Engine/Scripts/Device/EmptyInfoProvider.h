#pragma once
// Fixed answers, for where no device is available.
#include "Engine/Scripts/Device/BaseInfoProvider.h"

namespace Korvashane::Engine::Device {

class EmptyInfoProvider final : public BaseInfoProvider {
public:
    std::string GetAttribution() override { return "0000-00-0000-0000"; }
    std::string GetAdvertiserId() override { return "0000-00-0000-0000"; }
    std::string GetAppPkgName() override { return "halvo.info.provider"; }
    std::string GetPkgVerCode() override { return "100"; }
    std::string GetPkgInfoVerName() override { return "v1"; }
    std::string GetExtInfoVer() override { return "n0"; }
    std::string GetOsVersion() override { return "HalvoOS"; }
    std::string GetDevModelName() override { return "halvo"; }
    std::string GetLocale() override { return "en_GB"; }
    std::string GetDevTimezoneAbv() override { return "GMT"; }
    std::string GetCarrierName() override { return "NoCarrier"; }
    std::int64_t GetScreenWidth() override { return 1020; }
    std::int64_t GetScreenHeight() override { return 1980; }
    std::string GetScreenDensity() override { return "2.0"; }
    std::int64_t GetCpuCores() override { return 8; }
    std::int64_t GetExtStorageSize() override { return 5; }
    std::int64_t GetAvlStorageSize() override { return 1; }
    std::string GetDevTimezone() override { return "0"; }
};

}  // namespace Korvashane::Engine::Device
