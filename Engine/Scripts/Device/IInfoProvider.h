#pragma once
// Facts about the device and the installed application, for analytics and advertising.
#include <cstdint>
#include <string>

namespace Korvashane::Engine::Device {

class IInfoProvider {
public:
    virtual ~IInfoProvider() = default;

    virtual std::string GetAttribution() = 0;
    virtual std::string GetAdvertiserId() = 0;
    virtual std::string GetAppPkgName() = 0;
    virtual std::string GetPkgVerCode() = 0;
    virtual std::string GetPkgInfoVerName() = 0;
    virtual std::string GetExtInfoVer() = 0;
    virtual std::string GetOsVersion() = 0;
    virtual std::string GetDevModelName() = 0;
    virtual std::string GetLocale() = 0;
    virtual std::string GetDevTimezoneAbv() = 0;
    virtual std::string GetCarrierName() = 0;
    virtual std::int64_t GetScreenWidth() = 0;
    virtual std::int64_t GetScreenHeight() = 0;
    virtual std::string GetScreenDensity() = 0;
    virtual std::int64_t GetCpuCores() = 0;
    virtual std::int64_t GetExtStorageSize() = 0;
    virtual std::int64_t GetAvlStorageSize() = 0;
    virtual std::string GetDevTimezone() = 0;
    // The compact "extinfo" text: a JSON array of 16 strings.
    virtual std::string GetExtInfo() = 0;
};

}  // namespace Korvashane::Engine::Device
