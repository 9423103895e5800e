#pragma once
// How the simulated ad network behaves. Load() reads every value from AdsSettingsSource
// (environment TESSALINE_ADS_<NAME>, else ads-settings.json); a missing or bad value keeps
// its default. Tests set the fields directly.
#include <cstdint>
#include <string>

namespace Platform::Ads {

struct SimulatedAdsSettings {
    double FillRate = 1.0;                    // fill_rate: share of loads that find an ad, 0 to 1
    double LoadDelaySeconds = 1.0;            // load_delay: seconds from a load request to its answer
    bool DisplayFailure = false;              // display_failure: every show fails to display
    bool EarlyClose = false;                  // early_close: the viewer closes half way (no reward)
    double RevenuePerImpression = 0.0005;     // revenue: reported per impression; nothing is paid
    std::string CountryCode = "US";           // country: the configuration's country code (two letters)
    double InterstitialSeconds = 5.0;         // interstitial_duration
    double RewardedSeconds = 15.0;            // rewarded_duration
    bool InitializationSucceeds = true;       // init_success: the SDK reports a successful start
    double InitializationDelaySeconds = 0.5;  // init_delay
    std::uint32_t Seed = 1;                   // seed: of the fill draws, so runs repeat

    static SimulatedAdsSettings Load();
};

}  // namespace Platform::Ads
