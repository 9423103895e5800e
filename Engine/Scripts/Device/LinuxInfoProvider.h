#pragma once
// The facts of a Linux desktop, read through the platform layer and the operating system.
// A desktop has no advertising id, attribution or carrier: those answer empty texts.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Scripts/Device/BaseInfoProvider.h"

namespace Korvashane::Engine::Device {

class LinuxInfoProvider final : public BaseInfoProvider {
public:
    struct ApplicationFacts {
        std::string packageName = "com.korvashane.tessaline";
        std::string versionCode = "1";
        std::string versionName = "1.0";
    };
    struct ScreenFigures {
        std::int64_t width = 0;
        std::int64_t height = 0;
        double dpi = 0;
    };
    using ScreenSource = std::function<ScreenFigures()>;

    static constexpr const char* ExtInfoVersion = "n0";

    // The screen is asked on every read: windows are resized.
    LinuxInfoProvider();
    LinuxInfoProvider(ApplicationFacts application, ScreenSource screen);

    std::string GetAttribution() override { return {}; }
    std::string GetAdvertiserId() override { return {}; }
    std::string GetAppPkgName() override { return _application.packageName; }
    std::string GetPkgVerCode() override { return _application.versionCode; }
    std::string GetPkgInfoVerName() override { return _application.versionName; }
    std::string GetExtInfoVer() override { return ExtInfoVersion; }
    // The kernel release.
    std::string GetOsVersion() override;
    std::string GetDevModelName() override;
    // "en_GB" from the locale settings (LC_ALL, LC_MESSAGES, LANG), without encoding or
    // modifier; empty when none is set or it is "C"/"POSIX".
    std::string GetLocale() override;
    // The local time zone's abbreviation, e.g. "CET".
    std::string GetDevTimezoneAbv() override;
    std::string GetCarrierName() override { return {}; }
    std::int64_t GetScreenWidth() override;
    std::int64_t GetScreenHeight() override;
    // Dots per inch ÷ 160, e.g. "1.5" or "2.0"; "0" when the screen does not tell its dots per inch.
    std::string GetScreenDensity() override;
    std::int64_t GetCpuCores() override;
    // Size and free space, in whole gibibytes, of the file system holding the data folder.
    std::int64_t GetExtStorageSize() override;
    std::int64_t GetAvlStorageSize() override;
    // The zone's name ("Europe/Paris") from TZ or /etc/localtime; else the UTC offset in seconds.
    std::string GetDevTimezone() override;

    // Pure helpers, exposed for tests.
    static std::string LocaleFromSetting(std::string_view setting);
    static std::string ZoneNameFromLink(const std::filesystem::path& target);

private:
    ApplicationFacts _application;
    ScreenSource _screen;
};

}  // namespace Korvashane::Engine::Device
