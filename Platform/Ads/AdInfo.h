#pragma once
// What the simulated mediation SDK reports with its callbacks.
#include <cstdint>
#include <string>

namespace Platform::Ads {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };

// The SDK's format label ("INTER", "REWARDED", "BANNER", "MREC").
const char* FormatLabel(AdFormat format);

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    double Revenue = 0.0;
    std::string RevenuePrecision;
    std::string DspName;
};

struct ErrorInfo {
    std::int32_t Code = 0;
    std::string Message;
};

struct Reward {
    std::string Label;
    std::int32_t Amount = 0;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
};

}  // namespace Platform::Ads
