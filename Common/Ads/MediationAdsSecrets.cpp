/*
 * Supplies each advertising secret from the settings source, or a built-in value when the setting
 * is absent or malformed. The public getters differ only in setting name, fallback and form check,
 * and all go through Read. Nothing is cached here, so each call asks the source again.
 */
#include "Common/Ads/MediationAdsSecrets.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Ads/AdsSettingsSource.h"

namespace Korvashane::Common::Ads::Mediation {

namespace {

// Upper-case A to F fails the check, so 00000000000000B1 is refused where 00000000000000b1 passes.
bool IsHexUnitId(const std::string& text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

bool IsSdkKey(const std::string& text) {
    // The cast to unsigned char matters: std::isalnum is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    return text.size() == 86 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

bool IsGuid(const std::string& text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Dashes must stand at 8, 13, 18 and 23, which gives groups of 8, 4, 4, 4 and 12 digits;
        // the version digit is not checked.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The value is never part of the message, only the setting's name.
std::string Read(const char* name, const char* fallback,
                 const std::function<bool(const std::string&)>& valid) {
    auto value = Platform::Ads::AdsSettingsSource::Get(name);
    // A missing setting is normal and falls back silently; only a value of the wrong form is
    // logged.
    if (!value)
        return fallback;
    if (!valid(*value)) {
        Korvashane::Engine::Logging::KVLog::LogWarning(
            std::string("Ads setting ") + name +
            " does not have the expected form; the built-in value is used.");
        return fallback;
    }
    return *value;
}

}  // namespace

std::string MediationAdsSecrets::SdkKey() {
    return Read("sdk_key",
                "SIMULATEDsdkKEY00000000000000000000000000000000000000000000000000000000000000000-_test",
                IsSdkKey);
}
std::string MediationAdsSecrets::AdQualityApiKey() {
    return Read("ad_quality_api_key", "00000000-0000-4000-8000-000000000000", IsGuid);
}
std::string MediationAdsSecrets::BannerUnitId() {
    return Read("banner_unit", "00000000000000b1", IsHexUnitId);
}
std::string MediationAdsSecrets::InterstitialUnitId() {
    return Read("interstitial_unit", "00000000000000a1", IsHexUnitId);
}
std::string MediationAdsSecrets::MrecUnitId() {
    return Read("mrec_unit", "00000000000000c1", IsHexUnitId);
}
std::string MediationAdsSecrets::RewardedUnitId() {
    return Read("rewarded_unit", "00000000000000d1", IsHexUnitId);
}
std::string MediationAdsSecrets::PreferredInterstitialUnitId() {
    return Read("preferred_interstitial_unit", "00000000000000a2", IsHexUnitId);
}
std::string MediationAdsSecrets::PreferredRewardedUnitId() {
    return Read("preferred_rewarded_unit", "00000000000000d2", IsHexUnitId);
}

}  // namespace Korvashane::Common::Ads::Mediation
