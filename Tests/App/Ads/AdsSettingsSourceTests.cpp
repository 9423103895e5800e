#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Common/Ads/MediationAdsSecrets.h"
#include "Platform/Ads/SimulatedAdsSettings.h"
#include "Platform/Storage/DataFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using Korvashane::Common::Ads::Mediation::MediationAdsSecrets;
using Platform::Ads::SimulatedAdsSettings;

class AdsSettingsSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Storage::DataFolder::SetPath(data.Path()); }
    void TearDown() override {
        unsetenv("TESSALINE_ADS_FILL_RATE");
        unsetenv("TESSALINE_ADS_REWARDED_UNIT");
        Platform::Storage::DataFolder::SetPath({});
    }
    void WriteFile(const std::string& text) { std::ofstream(data / "ads-settings.json") << text; }

    TestSupport::TempDir data;
};

TEST_F(AdsSettingsSourceTest, TheEnvironmentWinsOverTheFileAndABadValueKeepsItsDefault) {
    WriteFile(R"({"fill_rate": 0.5, "load_delay": "soon", "early_close": true, "country": "DE",
                 "interstitial_duration": -3, "rewarded_duration": 2})");
    setenv("TESSALINE_ADS_FILL_RATE", "0.25", 1);
    TestSupport::LogCapture log;
    auto settings = SimulatedAdsSettings::Load();
    EXPECT_EQ(settings.FillRate, 0.25);
    EXPECT_EQ(settings.LoadDelaySeconds, SimulatedAdsSettings{}.LoadDelaySeconds);
    EXPECT_TRUE(settings.EarlyClose);
    EXPECT_EQ(settings.CountryCode, "DE");
    EXPECT_EQ(settings.InterstitialSeconds, SimulatedAdsSettings{}.InterstitialSeconds);
    EXPECT_EQ(settings.RewardedSeconds, 2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "load_delay"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "interstitial_duration"));
}

TEST_F(AdsSettingsSourceTest, ACorruptFileLeavesEveryDefault) {
    WriteFile("{\"fill_rate\": ");
    TestSupport::LogCapture log;
    EXPECT_EQ(SimulatedAdsSettings::Load().FillRate, SimulatedAdsSettings{}.FillRate);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "ads-settings.json"));
}

TEST_F(AdsSettingsSourceTest, SecretsHaveDummyDefaultsOfTheirFormAndAMalformedOneIsRefusedWithoutShowingIt) {
    EXPECT_EQ(MediationAdsSecrets::SdkKey().size(), 86u);
    EXPECT_EQ(MediationAdsSecrets::AdQualityApiKey().size(), 36u);
    EXPECT_EQ(MediationAdsSecrets::InterstitialUnitId().size(), 16u);
    WriteFile(R"({"interstitial_unit": "0123456789abcdef"})");
    EXPECT_EQ(MediationAdsSecrets::InterstitialUnitId(), "0123456789abcdef");

    setenv("TESSALINE_ADS_REWARDED_UNIT", "NOT-A-UNIT-ID-42", 1);
    TestSupport::LogCapture log;
    EXPECT_EQ(MediationAdsSecrets::RewardedUnitId(), "00000000000000d1");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "rewarded_unit"));
    EXPECT_FALSE(log.Contains("NOT-A-UNIT-ID-42"));
}

}  // namespace
