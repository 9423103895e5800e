#pragma once
// The per-build secrets of advertising: the mediation SDK key, the ad-quality API key and the
// six unit ids. Each is a setting (Platform::Ads::AdsSettingsSource: environment variable
// TESSALINE_ADS_<NAME> or ads-settings.json) with a dummy default of the right form, so the
// simulated network works out of the box. Never log or store these values.
#include <string>

namespace Korvashane::Common::Ads::Mediation {

class MediationAdsSecrets {
public:
    static std::string SdkKey();                       // sdk_key: 86 letters, digits, "-", "_"
    static std::string AdQualityApiKey();              // ad_quality_api_key: lower-case GUID
    static std::string BannerUnitId();                 // banner_unit: 16 lower-case hex digits
    static std::string InterstitialUnitId();           // interstitial_unit
    static std::string MrecUnitId();                   // mrec_unit
    static std::string RewardedUnitId();               // rewarded_unit
    static std::string PreferredInterstitialUnitId();  // preferred_interstitial_unit
    static std::string PreferredRewardedUnitId();      // preferred_rewarded_unit
};

}  // namespace Korvashane::Common::Ads::Mediation
