#include "Engine/Scripts/Device/LinuxInfoProvider.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Scripts/Device/DeviceDisplay.h"
#include "Platform/Core/Time.h"
#include "Platform/Device/DeviceInfo.h"
#include "Platform/Storage/DataFolder.h"

namespace Korvashane::Engine::Device {
namespace {

constexpr std::int64_t Gibibyte = 1024LL * 1024 * 1024;

std::optional<std::filesystem::space_info> DataFolderSpace() {
    std::error_code error;
    const auto info = std::filesystem::space(Platform::Storage::DataFolder::Path(), error);
    if (error) return std::nullopt;
    return info;
}

}  // namespace

LinuxInfoProvider::LinuxInfoProvider() : LinuxInfoProvider(ApplicationFacts{}, DeviceDisplay::ScreenFigures) {}

LinuxInfoProvider::LinuxInfoProvider(ApplicationFacts application, ScreenSource screen)
    : _application(std::move(application)), _screen(std::move(screen)) {}

std::string LinuxInfoProvider::GetOsVersion() { return Platform::Device::DeviceInfo::SystemVersion(); }

std::string LinuxInfoProvider::GetDevModelName() { return Platform::Device::DeviceInfo::Model(); }

std::string LinuxInfoProvider::LocaleFromSetting(std::string_view setting) {
    setting = setting.substr(0, setting.find(':'));
    const auto name = setting.substr(0, setting.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    return std::string(name);
}

std::string LinuxInfoProvider::GetLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LocaleFromSetting(value);
    }
    return {};
}

std::string LinuxInfoProvider::GetDevTimezoneAbv() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    char buffer[64] = {};
    const auto length = std::strftime(buffer, sizeof buffer, "%Z", &local);
    return std::string(buffer, length);
}

std::int64_t LinuxInfoProvider::GetScreenWidth() { return _screen ? _screen().width : 0; }

std::int64_t LinuxInfoProvider::GetScreenHeight() { return _screen ? _screen().height : 0; }

std::string LinuxInfoProvider::GetScreenDensity() {
    const double dpi = _screen ? _screen().dpi : 0;
    if (!(dpi > 0)) return "0";
    // The shortest form that reads back, always with a '.' and at least one decimal ("2.0").
    const double density = dpi / DeviceDisplay::BaselineDpi;
    if (density == std::floor(density)) return fmt::format("{:.1f}", density);
    return fmt::format("{}", density);
}

std::int64_t LinuxInfoProvider::GetCpuCores() { return Platform::Device::DeviceInfo::ProcessorCount(); }

std::int64_t LinuxInfoProvider::GetExtStorageSize() {
    const auto space = DataFolderSpace();
    return space ? static_cast<std::int64_t>(space->capacity / Gibibyte) : 0;
}

std::int64_t LinuxInfoProvider::GetAvlStorageSize() {
    const auto space = DataFolderSpace();
    return space ? static_cast<std::int64_t>(space->available / Gibibyte) : 0;
}

std::string LinuxInfoProvider::ZoneNameFromLink(const std::filesystem::path& target) {
    // "/usr/share/zoneinfo/Europe/Paris" names "Europe/Paris".
    const std::string text = target.generic_string();
    constexpr std::string_view marker = "zoneinfo/";
    const auto at = text.find(marker);
    if (at == std::string::npos) return {};
    return text.substr(at + marker.size());
}

std::string LinuxInfoProvider::GetDevTimezone() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view zone(tz);
        if (zone.front() == ':') zone.remove_prefix(1);
        if (!zone.empty()) return std::string(zone);
    }
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        if (auto name = ZoneNameFromLink(target); !name.empty()) return name;
    }
    return std::to_string(Platform::Time::UtcOffsetSeconds());
}

}  // namespace Korvashane::Engine::Device
