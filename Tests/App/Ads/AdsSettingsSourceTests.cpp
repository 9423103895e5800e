/*
 * Checks how the simulated ad settings and the ad secrets are read from ads-settings.json in the
 * data folder and from environment variables, and what happens when either source holds a bad
 * value. The fixture points the process-wide data folder at a temporary one, a test then writes
 * the file or sets a variable, and Load or a secret getter reads it. A refused value falls back to
 * its default with a warning, so a LogCapture has to exist before the read that should warn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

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
    // The data folder and the environment belong to the whole process, so both are put back here;
    // a value left behind would reach the tests that run next.
    void TearDown() override {
        unsetenv("TESSALINE_ADS_FILL_RATE");
        unsetenv("TESSALINE_ADS_REWARDED_UNIT");
        Platform::Storage::DataFolder::SetPath({});
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next read.
    void WriteFile(const std::string& text) { std::ofstream(data / "ads-settings.json") << text; }

    TestSupport::TempDir data;
};

TEST_F(AdsSettingsSourceTest, TheEnvironmentWinsOverTheFileAndABadValueKeepsItsDefault) {
    // Good and bad values share one file to show that they are judged one by one: the text "soon"
    // and the negative -3 fall back, while the country and the duration of 2 beside them are still
    // taken.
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

TEST_F(AdsSettingsSourceTest, AHugeOrBrokenFileIsReadOnceAndWarnedAboutOnce) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        // Sparse: refused by its size, it is never read into memory.
        {"200 MB", [](const std::filesystem::path& p) {
             std::ofstream(p) << R"({"fill_rate": 0.5, "padding": ")";
             std::filesystem::resize_file(p, 200u << 20);
         }},
        {"cut short", [](const std::filesystem::path& p) { std::ofstream(p) << R"({"fill_rate": 0.)"; }},
        {"not an object", [](const std::filesystem::path& p) { std::ofstream(p) << "[0.5]"; }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir folder;
        Platform::Storage::DataFolder::SetPath(folder.Path());
        c.make(folder / "ads-settings.json");
        TestSupport::LogCapture log;
        auto settings = SimulatedAdsSettings::Load();
        EXPECT_EQ(settings.FillRate, SimulatedAdsSettings{}.FillRate);
        EXPECT_EQ(settings.CountryCode, SimulatedAdsSettings{}.CountryCode);
        // This is a second reader of the same bad file; the count below shows that it does not
        // repeat the warning Load already gave.
        EXPECT_EQ(MediationAdsSecrets::InterstitialUnitId().size(), 16u);
        std::size_t warnings = 0;
        for (const auto& line : log.Lines())
            warnings += line.text.find("ads-settings.json") != std::string::npos;
        EXPECT_EQ(warnings, 1u);
    }
    // A good file written after a bad one is read again.
    WriteFile(R"({"fill_rate": 0.5})");
    // The path still names the last case's folder, while WriteFile wrote to the fixture's own, so
    // it has to be switched back before loading.
    Platform::Storage::DataFolder::SetPath(data.Path());
    EXPECT_EQ(SimulatedAdsSettings::Load().FillRate, 0.5);
}

TEST_F(AdsSettingsSourceTest, OnlyATwoLetterCountryCodeIsTaken) {
    struct Case {
        std::string value;  // as JSON
        std::string expected;
    };
    const Case cases[] = {
        {"\"DE\"", "DE"},
        {"\"fr\"", "FR"},
        {"\"" + std::string(50000, 'A') + "\\u0000" + std::string(50000, 'B') + "\"", "US"},
        {"\"D\\u0000\"", "US"},
        {"\"DEU\"", "US"},
        {"\"D\"", "US"},
        {"\"\"", "US"},
        {"\"1A\"", "US"},
        {"\"\u00c9S\"", "US"},
        {"42", "US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 20));
        TestSupport::TempDir folder;
        Platform::Storage::DataFolder::SetPath(folder.Path());
        std::ofstream(folder / "ads-settings.json") << R"({"country": )" << c.value << "}";
        TestSupport::LogCapture log;
        EXPECT_EQ(SimulatedAdsSettings::Load().CountryCode, c.expected);
        // Comparing with "US" can stand for "was refused" because no case passes a valid "US",
        // which would give the same result without a warning.
        EXPECT_EQ(log.Contains(Platform::LogLevel::Warning, "country"), c.expected == "US");
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 200u);
    }
}

TEST_F(AdsSettingsSourceTest, SecretsHaveDummyDefaultsOfTheirFormAndAMalformedOneIsRefusedWithoutShowingIt) {
    EXPECT_EQ(MediationAdsSecrets::SdkKey().size(), 86u);
    EXPECT_EQ(MediationAdsSecrets::AdQualityApiKey().size(), 36u);
    EXPECT_EQ(MediationAdsSecrets::InterstitialUnitId().size(), 16u);
    WriteFile(R"({"interstitial_unit": "0123456789abcdef"})");
    EXPECT_EQ(MediationAdsSecrets::InterstitialUnitId(), "0123456789abcdef");

    // This value has 16 characters, like a good one, so its length alone cannot be what gets it
    // refused.
    setenv("TESSALINE_ADS_REWARDED_UNIT", "NOT-A-UNIT-ID-42", 1);
    TestSupport::LogCapture log;
    EXPECT_EQ(MediationAdsSecrets::RewardedUnitId(), "00000000000000d1");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "rewarded_unit"));
    EXPECT_FALSE(log.Contains("NOT-A-UNIT-ID-42"));
}

}  // namespace
