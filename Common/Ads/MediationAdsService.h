#pragma once
// The ads library's service: owns the mediation SDK and the ad-quality SDK, loads every unit at
// start and reloads after a show or a failure (with back-off, one retry per unit at a time),
// shows ads by placement, holds back interstitials for an interval after any full-screen ad,
// prefers a fixed high-value unit when it is ready, and keeps the session id and clock.
// SDK callbacks are moved to the main thread before they touch the service.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Common/Ads/AdType.h"
#include "Common/Ads/AdUnit.h"
#include "Common/Ads/AdsServiceSharedStorage.h"
#include "Common/Ads/MediationAdRevenueEventsEmitter.h"
#include "Common/Ads/MediationBannerAdsEventsEmitter.h"
#include "Common/Ads/MediationInterstitialAdEventsEmitter.h"
#include "Common/Ads/MediationMrecAdEventsEmitter.h"
#include "Common/Ads/MediationRewardedAdEventsEmitter.h"
#include "Common/Ads/ReceivedAdRevenue.h"
#include "Engine/Scripts/Flow/IDisposable.h"
#include "Platform/Ads/AdQualitySdk.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/UI/ComponentRoutines.h"

namespace Korvashane::Common::Ads::Mediation {

using PlacementMap = std::vector<std::pair<std::string, std::string>>;

struct IntSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const IntSize&) const = default;
};

class MediationAdsService : public Platform::Component, public Korvashane::Engine::Flow::IDisposable {
public:
    static constexpr const char* ObjectName = "KV.MediationAdsService";

    // Throws "MediationAdsService is already created." when one exists.
    static std::shared_ptr<MediationAdsService> Create(
        const std::string& sdkKey, const Platform::Ads::AdQualityConfiguration& adQualitySdkConfiguration,
        const std::vector<AdUnit>& units);
    static void Destroy();
    // Null until Create (and after Destroy, or once its object is gone).
    static std::shared_ptr<MediationAdsService> Instance();

    static IntSize MrecRect() { return {300, 250}; }
    static IntSize MrecRectPx();

    MediationAdsService() = default;
    MediationAdsService(const MediationAdsService&) = delete;

    Platform::Connection OnAdRevenueReceived(AdRevenueEventHandler handler);
    std::shared_ptr<IInterstitialAdEventsEmitter> InterstitialAdEventsEmitter() const {
        return _interstitialAdEventsEmitter;
    }
    std::shared_ptr<IRewardedAdEventsEmitter> RewardedAdEventsEmitter() const {
        return _rewardedAdEventsEmitter;
    }
    const std::string& InstanceId() const { return _instanceId; }
    std::int64_t SessionUptime() const;

    void Setup(const std::string& sdkKey, const Platform::Ads::AdQualityConfiguration& configuration,
               std::vector<AdUnit> units);
    // Completes once with the mediation SDK's success flag; never faults.
    Platform::Async::Task<bool> Initialize();
    // Throws "Ad unit is not exists!" when a unit id is not one of the service's units.
    // The map keeps its insertion order (the show events send it in that order).
    void RegisterPlacements(const PlacementMap& placements);
    void SetPlacementsActive(const std::map<std::string, bool>& placements);
    std::string GetAdUnitId(const std::string& placement) const;
    bool IsFullscreenAdTimerActive() const;
    void TrackFullscreenAdOpenTime();
    void ResetFullscreenAdOpenTime();
    bool IsAdAvailable(AdType type, const std::string& placement) const;
    AdUnit GetAdUnit(const std::string& unitId, AdType type) const;
    bool OpenInterstitialAd(const std::string& placement);
    bool OpenRewardedAd(const std::string& placement);
    bool OpenBannerAd(const std::string& placement);
    void HideBannerAd();
    // position: screen coordinates with y up.
    bool OpenMrecAd(const std::string& placement, Platform::Vector2 position);
    void HideMrecAd();
    bool IsAdLoggingEnabled() const;
    void SetAdLoggingEnabled(bool enabled);
    void SetFullscreenAdInterval(std::int32_t seconds);
    void SetTestModeEnabled(bool enabled);
    void RemoveBannerAds(std::chrono::system_clock::duration duration);
    void RemoveMrecAds(std::chrono::system_clock::duration duration);
    void RemoveInterstitialAds(std::chrono::system_clock::duration duration);
    bool IsInterstitialAdsRemoved() const;
    bool IsMrecAdsRemoved() const;
    bool IsBannerAdsRemoved() const;
    std::vector<ReceivedAdRevenue> GetReceivedAdRevenue() const;
    void ClearReceivedAdRevenue();
    void Dispose() override;

    // The wait before the next load after `attempts` consecutive failures: 2^min(6, attempts) s.
    static double RetryDelaySeconds(std::int32_t attempts);
    // The failed-load count of a unit (tests).
    std::int32_t LoadingAttempts(const AdUnit& unit) const;

protected:
    void OnDestroy() override;

private:
    struct OpenTexts {
        AdType type;
        const char* preferredEvent;
        const char* preferredLog;
        const char* defaultEvent;
        const char* defaultLog;
    };

    void OnAdQualityInitialized(const std::optional<std::string>& error);
    void InitializeMediationSdk();
    static void OnAdBlocked(const std::string& unitId, const std::string& format);
    void OnMediationSdkInitialized(bool success);
    void SubscribeOnMediationSdkEvents();
    void UnsubscribeFromMediationSdkEvents();
    void LoadAdsForEachUnit();
    void LoadAdUnit(AdUnit& unit);
    void LoadFullscreen(AdType type, const std::string& unitId);
    bool IsLoadWanted(const std::string& unitId, AdType type) const;
    void OnLoaded(const std::string& unitId, AdType type);
    void OnLoadFailed(const std::string& unitId, AdType type);
    void OnDisplayFailed(const std::string& unitId, AdType type);
    void OnHidden(const std::string& unitId, AdType type);
    bool OpenFullscreenAd(const std::string& placement, const OpenTexts& texts);
    void HandleReceivedAdRevenue(const AdRevenueEventArgs& args);
    void ReloadUnit(const std::string& unitId, AdType type);
    bool IsReady(AdType type, const std::string& unitId) const;
    std::weak_ptr<MediationAdsService> Self();
    static double RealTime();

    std::string _sdkKey;
    std::string _instanceId;
    std::optional<double> _stopwatchStartedAt;
    std::vector<std::string> units;
    std::string _preferredInterstitialUnitId;
    std::string _preferredRewardedUnitId;
    std::vector<AdUnit> _adUnits;
    std::unordered_map<AdUnit, std::int32_t, AdUnitHash> _loadingAttempts;
    PlacementMap _adPlacementToAdUnitMap;
    std::map<std::string, bool> _adPlacementsActiveState;
    AdsServiceSharedStorage _sharedStorage;
    Platform::Async::TaskCompletionSource<bool> _initializationTask;
    std::int32_t _fullscreenAdInterval = 0;
    float _fullscreenAdShownAt = 0;
    Platform::Ads::AdQualityConfiguration _adQualitySdkConfiguration;
    std::shared_ptr<MediationInterstitialAdEventsEmitter> _interstitialAdEventsEmitter;
    std::shared_ptr<MediationRewardedAdEventsEmitter> _rewardedAdEventsEmitter;
    std::shared_ptr<MediationBannerAdsEventsEmitter> _bannerAdEventsEmitter;
    std::shared_ptr<MediationMrecAdEventsEmitter> _mrecAdEventsEmitter;
    std::shared_ptr<MediationAdRevenueEventsEmitter> _revenueEventsEmitter;

    std::unordered_map<AdUnit, Platform::Routines::RoutineHandle, AdUnitHash> _retries;
    std::unordered_set<AdUnit, AdUnitHash> _loadsInFlight;
    std::vector<Platform::Connection> _adQualityConnections;
    std::vector<Platform::Connection> _sdkConnections;
    Platform::Connection _revenueStoreConnection;
    Platform::UI::ComponentRoutines _routines{Platform::UI::RoutineStop::WhenDestroyed};
    bool _disposed = false;
};

}  // namespace Korvashane::Common::Ads::Mediation
