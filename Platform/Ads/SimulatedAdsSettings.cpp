/*
 * Builds the settings by starting from the defaults and overwriting fields for which
 * AdsSettingsSource has an acceptable value. A missing or rejected value leaves its default in
 * place, so Load returns a complete set either way.
 */
#include "Platform/Ads/SimulatedAdsSettings.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ads/AdsSettingsSource.h"
#include "Platform/Core/Log.h"

namespace Platform::Ads {

namespace {

void ReadSeconds(const char* name, double& field) {
    auto value = AdsSettingsSource::GetNumber(name);
    if (!value)
        return;
    // Both 0 and 3600 are accepted. NaN needs the isfinite test, because it compares false against
    // either bound.
    if (!std::isfinite(*value) || *value < 0 || *value > 3600) {
        Log::Warning(std::string("Ads setting ") + name +
                     " must be between 0 and 3600 seconds; its default is used.");
        return;
    }
    field = *value;
}

// It reaches every impression the SDK reports: two letters, as a country code is.
bool IsCountryCode(const std::string& text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && letter(text[0]) && letter(text[1]);
}

// Changes ASCII letters only, independent of the locale, so "us" becomes "US".
std::string UpperCase(std::string text) {
    for (auto& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void ReadSwitch(const char* name, bool& field) {
    if (auto value = AdsSettingsSource::GetBool(name))
        field = *value;
}

}  // namespace

SimulatedAdsSettings SimulatedAdsSettings::Load() {
    SimulatedAdsSettings settings;
    if (auto fill = AdsSettingsSource::GetNumber("fill_rate")) {
        // A finite value outside the range is clamped, so 1.7 becomes 1; NaN and infinity keep the
        // default.
        if (std::isfinite(*fill))
            settings.FillRate = std::clamp(*fill, 0.0, 1.0);
        else
            Log::Warning("Ads setting fill_rate must be between 0 and 1; its default is used.");
    }
    ReadSeconds("load_delay", settings.LoadDelaySeconds);
    ReadSwitch("display_failure", settings.DisplayFailure);
    ReadSwitch("early_close", settings.EarlyClose);
    if (auto revenue = AdsSettingsSource::GetNumber("revenue")) {
        if (std::isfinite(*revenue))
            settings.RevenuePerImpression = *revenue;
        else
            Log::Warning("Ads setting revenue must be a number; its default is used.");
    }
    if (auto country = AdsSettingsSource::Get("country")) {
        if (IsCountryCode(*country))
            settings.CountryCode = UpperCase(*country);
        else
            Log::Warning("Ads setting country must be a two-letter country code; its default is used.");
    }
    ReadSeconds("interstitial_duration", settings.InterstitialSeconds);
    ReadSeconds("rewarded_duration", settings.RewardedSeconds);
    ReadSwitch("init_success", settings.InitializationSucceeds);
    ReadSeconds("init_delay", settings.InitializationDelaySeconds);
    // The upper bound is the largest 32-bit unsigned value; converting a double beyond it would be
    // undefined. NaN fails both comparisons, and a fraction is cut off, so 12.9 gives 12.
    if (auto seed = AdsSettingsSource::GetNumber("seed"); seed && *seed >= 0 && *seed <= 4294967295.0)
        settings.Seed = static_cast<std::uint32_t>(*seed);
    return settings;
}

}  // namespace Platform::Ads
