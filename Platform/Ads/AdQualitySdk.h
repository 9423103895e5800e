#pragma once
// The simulated ad-quality SDK that watches the mediation SDK's ads. It checks nothing: it
// completes its start-up on its worker thread and reports blocked or analysed ads only when a
// test says so. Calls are thread-safe; callbacks arrive on its worker thread.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ads/SdkCallback.h"
#include "Platform/Ads/SdkWorker.h"
#include "Platform/Core/Signal.h"

namespace Platform::Ads {

struct AdQualityConfiguration {
    std::string AndroidApiKey;
    std::optional<std::string> IosApiKey;
    std::optional<std::vector<std::string>> TargetedAdNetworks;
    std::optional<bool> Debug;
    bool IsMuted = false;
    std::int32_t FullscreenAdTimeLimitSeconds = 0;
    std::optional<std::map<std::string, std::int32_t>> NetworkTimeLimits;
    std::int32_t InterstitialTimeLimitSeconds = 0;
    std::int32_t RewardedTimeLimitSeconds = 0;
};

enum class WatchedFormat { Interstitial, Rewarded, Banner, Mrec };

struct WatchedAd {
    std::string UnitId;
    WatchedFormat Format = WatchedFormat::Interstitial;
    std::string PositionName;
};

class AdQualitySdk {
public:
    static AdQualitySdk& Instance();

    // The error text, or none when the start-up went well.
    SdkCallback<std::optional<std::string>> OnInitializationComplete;
    // unit id, the ad's format label ("INTER", "REWARDED", "BANNER", "MREC")
    SdkCallback<std::string, std::string> OnAdBlocked;
    SdkCallback<std::string, std::string> OnAdAnalysed;

    // A configuration without an API key fails its start-up with an error text.
    void Initialize(const AdQualityConfiguration& configuration);
    void StartWatching(const std::string& unitId, WatchedFormat format, const std::string& positionName = "");
    void StopWatching(const std::string& unitId);

    // The simulation (tests).
    std::vector<WatchedAd> Watched() const;
    std::int32_t WatchRequestCount() const;
    std::optional<AdQualityConfiguration> Configuration() const;
    void ReportBlocked(const std::string& unitId, const std::string& formatLabel);
    void ReportAnalysed(const std::string& unitId, const std::string& formatLabel);
    void WaitForCallbacks();
    void Reset();

private:
    AdQualitySdk();

    mutable std::mutex _mutex;
    std::optional<AdQualityConfiguration> _configuration;
    std::vector<WatchedAd> _watched;
    std::int32_t _watchRequests = 0;
    Connection _reset;
    std::unique_ptr<SdkWorker> _worker;
};

}  // namespace Platform::Ads
