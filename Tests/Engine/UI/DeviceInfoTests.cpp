#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Scripts/Device/DeviceInfo.h"
#include "Engine/Scripts/Device/EmptyInfoProvider.h"
#include "Engine/Scripts/Device/IOSInfoProvider.h"
#include "Engine/Scripts/Device/LinuxInfoProvider.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Device/DeviceInfo.h"

namespace Korvashane::Engine::Device::Tests {
namespace {

TEST(DeviceInfoTest, ExtinfoIsTheBareArrayOfSixteenTexts) {
    EmptyInfoProvider provider;
    EXPECT_EQ(provider.GetExtInfo(),
              R"(["n0","halvo.info.provider","100","v1","HalvoOS","halvo","en_GB","GMT","NoCarrier",)"
              R"("1020","1980","2.0","8","5","1","0"])");
}

// A carrier or model may contain braces and quotes; they must survive into the extinfo text.
class BracedInfoProvider final : public BaseInfoProvider {
public:
    std::string GetAttribution() override { return ""; }
    std::string GetAdvertiserId() override { return ""; }
    std::string GetAppPkgName() override { return "pkg"; }
    std::string GetPkgVerCode() override { return "7"; }
    std::string GetPkgInfoVerName() override { return "1.0"; }
    std::string GetExtInfoVer() override { return "n0"; }
    std::string GetOsVersion() override { return "6.1"; }
    std::string GetDevModelName() override { return "Model {X}"; }
    std::string GetLocale() override { return "en_US"; }
    std::string GetDevTimezoneAbv() override { return "UTC"; }
    std::string GetCarrierName() override { return "Tel\"co}"; }
    std::int64_t GetScreenWidth() override { return 540; }
    std::int64_t GetScreenHeight() override { return -1; }
    std::string GetScreenDensity() override { return "1.5"; }
    std::int64_t GetCpuCores() override { return 4; }
    std::int64_t GetExtStorageSize() override { return 100; }
    std::int64_t GetAvlStorageSize() override { return 9; }
    std::string GetDevTimezone() override { return "Etc/UTC"; }
};

TEST(DeviceInfoTest, ExtinfoKeepsBracesAndQuotesInsideValues) {
    BracedInfoProvider provider;
    const auto parsed = nlohmann::json::parse(provider.GetExtInfo());
    ASSERT_TRUE(parsed.is_array());
    ASSERT_EQ(parsed.size(), 16u);
    EXPECT_EQ(parsed[5], "Model {X}");
    EXPECT_EQ(parsed[8], "Tel\"co}");
    EXPECT_EQ(parsed[10], "-1");
    EXPECT_EQ(parsed[15], "Etc/UTC");
}

TEST(DeviceInfoTest, IosProviderIsNotImplemented) {
    IOSInfoProvider provider;
    EXPECT_THROW(provider.GetLocale(), Platform::NotImplementedException);
    EXPECT_THROW(provider.GetExtInfo(), Platform::NotImplementedException);
}

TEST(DeviceInfoTest, LinuxProviderReportsTheMachineThroughThePlatform) {
    LinuxInfoProvider provider({"com.example.game", "12", "1.2"}, [] {
        return LinuxInfoProvider::ScreenFigures{540, 960, 240};
    });
    EXPECT_EQ(provider.GetAppPkgName(), "com.example.game");
    EXPECT_EQ(provider.GetDevModelName(), Platform::Device::DeviceInfo::Model());
    EXPECT_EQ(provider.GetOsVersion(), Platform::Device::DeviceInfo::SystemVersion());
    EXPECT_EQ(provider.GetCpuCores(), Platform::Device::DeviceInfo::ProcessorCount());
    EXPECT_EQ(provider.GetScreenWidth(), 540);
    EXPECT_EQ(provider.GetScreenHeight(), 960);
    EXPECT_EQ(provider.GetScreenDensity(), "1.5");
    EXPECT_GE(provider.GetExtStorageSize(), provider.GetAvlStorageSize());
    EXPECT_FALSE(provider.GetDevTimezone().empty());

    const auto parsed = nlohmann::json::parse(provider.GetExtInfo());
    ASSERT_EQ(parsed.size(), 16u);
    EXPECT_EQ(parsed[0], "n0");
    EXPECT_EQ(parsed[9], "540");
    EXPECT_EQ(parsed[11], "1.5");
}

TEST(DeviceInfoTest, ScreenWithoutDotsPerInchHasDensityZero) {
    LinuxInfoProvider provider({}, [] { return LinuxInfoProvider::ScreenFigures{100, 100, 0}; });
    EXPECT_EQ(provider.GetScreenDensity(), "0");
}

TEST(DeviceInfoTest, LocaleSettingsLoseEncodingAndModifier) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "en_GB"}, {"de_DE@euro", "de_DE"}, {"C.UTF-8", ""}, {"POSIX", ""}, {"fr", "fr"},
    };
    for (const auto& [setting, locale] : cases) EXPECT_EQ(LinuxInfoProvider::LocaleFromSetting(setting), locale);
}

TEST(DeviceInfoTest, ZoneNameComesFromTheZoneinfoLink) {
    EXPECT_EQ(LinuxInfoProvider::ZoneNameFromLink("/usr/share/zoneinfo/Europe/Paris"), "Europe/Paris");
    EXPECT_EQ(LinuxInfoProvider::ZoneNameFromLink("../usr/share/zoneinfo/Etc/UTC"), "Etc/UTC");
    EXPECT_EQ(LinuxInfoProvider::ZoneNameFromLink("/somewhere/else"), "");
}

TEST(DeviceInfoTest, InfoIsOneProviderForTheProcess) {
    EXPECT_EQ(&DeviceInfo::Info(), &DeviceInfo::Info());
    EXPECT_NE(dynamic_cast<LinuxInfoProvider*>(&DeviceInfo::Info()), nullptr);
}

}  // namespace
}  // namespace Korvashane::Engine::Device::Tests

#include "Engine/Scripts/Device/DeviceDisplay.h"
#include "Platform/Core/Screen.h"

namespace Korvashane::Engine::Device::Tests {
namespace {

TEST(DeviceDisplayTest, ScaleFactorAndScreenFiguresFollowThePlatformScreen) {
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    const float dpi = Platform::Screen::Dpi();
    Platform::Screen::SetSize(720, 1280);
    Platform::Screen::SetDpi(320);
    EXPECT_DOUBLE_EQ(DeviceDisplay::ScaleFactor(), 2.0);
    LinuxInfoProvider provider;
    EXPECT_EQ(provider.GetScreenWidth(), 720);
    EXPECT_EQ(provider.GetScreenHeight(), 1280);
    EXPECT_EQ(provider.GetScreenDensity(), "2.0");
    Platform::Screen::SetSize(width, height);
    Platform::Screen::SetDpi(dpi);
}

}  // namespace
}  // namespace Korvashane::Engine::Device::Tests
