/*
 * Runs advertising for the app: starts the two SDKs, keeps fullscreen ads loaded, shows and hides
 * ads by placement, and totals the revenue received. Create and Setup prepare the state, then
 * Initialize starts the ad-quality SDK, whose completion starts the mediation SDK, whose success
 * connects the emitters and loads the units. SDK callbacks move to the main thread before they
 * change the load and retry state. Placements resolve to unit ids, and a ready preferred unit is
 * shown in place of the listed one. Dispose undoes the subscriptions and stops the retries.
 */
#include "Common/Ads/MediationAdsService.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

#include "Common/Ads/MainThreadRaise.h"
#include "Common/Ads/MediationAdsSecrets.h"
#include "Common/Ads/ReceivedAdRevenueMapper.h"
#include "Engine/Scripts/Analytics/DayTracker.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Ads/MediationSdk.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Analytics/AttributionSdk.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/WaitForSecondsRealtime.h"

namespace Korvashane::Common::Ads::Mediation {

using Korvashane::Engine::Logging::KVLog;
using Platform::Ads::AdQualitySdk;
using Platform::Ads::MediationSdk;

namespace {

// The slot holds a weak reference, so it does not keep the service alive; Instance has to lock it
// and check the result.
std::weak_ptr<MediationAdsService>& InstanceSlot() {
    static std::weak_ptr<MediationAdsService> instance;
    return instance;
}

std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        int value = digit(random);
        // Digit 12 is fixed to 4 and digit 16 is forced into 8 to b, the version and variant marks
        // of a random UUID. A drawn 13 at digit 16 becomes 8 + (13 & 3) = 9.
        if (i == 12)
            value = 4;
        if (i == 16)
            value = 8 + (value & 3);
        text += Hex[value];
        if (i == 7 || i == 11 || i == 15 || i == 19)
            text += '-';
    }
    return text;
}

std::int64_t UtcNowTicks() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<microseconds>(Platform::Time::UtcNow().time_since_epoch()).count();
    // Moves the Unix time to the year-1 epoch in microseconds and then to 100 ns ticks, ten to a
    // microsecond. This has to match the tick counts in AdsServiceSharedStorage, which the removal
    // checks compare with it.
    return (Korvashane::Engine::Analytics::DayTracker::UnixEpochSeconds * 1'000'000 + sinceEpoch) * 10;
}

std::int64_t TicksAfter(std::chrono::system_clock::duration duration) {
    auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(duration).count() * 10;
    return UtcNowTicks() + ticks;
}

Platform::Ads::WatchedFormat WatchedFormatOf(AdType type) {
    switch (type) {
        case AdType::Rewarded:
            return Platform::Ads::WatchedFormat::Rewarded;
        case AdType::Banner:
            return Platform::Ads::WatchedFormat::Banner;
        case AdType::Mrec:
            return Platform::Ads::WatchedFormat::Mrec;
        default:
            return Platform::Ads::WatchedFormat::Interstitial;
    }
}

// Both parameters are taken by value because they must live in the coroutine's frame until the
// wait ends; a reference would dangle once the caller's expression is over.
Platform::Routines::Routine WaitThen(double seconds, std::function<void()> then) {
    co_yield Platform::Routines::WaitForSecondsRealtime{seconds};
    then();
}

}  // namespace

std::shared_ptr<MediationAdsService> MediationAdsService::Create(
    const std::string& sdkKey, const Platform::Ads::AdQualityConfiguration& adQualitySdkConfiguration,
    const std::vector<AdUnit>& units) {
    // One live service at a time: a second Create throws until Destroy has cleared the slot or the
    // component is no longer alive.
    if (Instance())
        throw Platform::Exception("MediationAdsService is already created.");
    auto host = Platform::GameObject::Create(ObjectName);
    host->KeepAcrossLoads();
    auto service = host->AddComponent<MediationAdsService>();
    service->Setup(sdkKey, adQualitySdkConfiguration, units);
    InstanceSlot() = service;
    return service;
}

void MediationAdsService::Destroy() {
    if (auto instance = Instance()) {
        instance->Dispose();
        InstanceSlot().reset();
    }
}

std::shared_ptr<MediationAdsService> MediationAdsService::Instance() {
    auto instance = InstanceSlot().lock();
    // The pointer may still lock after the component has died on its host, for as long as someone
    // else holds it, so that case also counts as no instance.
    if (instance && !instance->IsAlive())
        return nullptr;
    return instance;
}

IntSize MediationAdsService::MrecRectPx() {
    // The MREC size of 300 by 250 is scaled by the density and cut to whole pixels: at 2.625 it
    // gives 787 by 656.
    float density = MediationSdk::Instance().ScreenDensity();
    return {static_cast<std::int32_t>(300 * density), static_cast<std::int32_t>(250 * density)};
}

std::weak_ptr<MediationAdsService> MediationAdsService::Self() {
    return std::static_pointer_cast<MediationAdsService>(shared_from_this());
}

double MediationAdsService::RealTime() {
    return Platform::Time::RealtimeSinceStartup();
}

Platform::Connection MediationAdsService::OnAdRevenueReceived(AdRevenueEventHandler handler) {
    return _revenueEventsEmitter->OnAdRevenueReceived(std::move(handler));
}

std::int64_t MediationAdsService::SessionUptime() const {
    // The uptime is 0 until Initialize starts the stopwatch, and then whole milliseconds rounded
    // down: 1.2345 s gives 1234.
    if (!_stopwatchStartedAt)
        return 0;
    return static_cast<std::int64_t>(std::floor((RealTime() - *_stopwatchStartedAt) * 1000.0));
}

void MediationAdsService::Setup(const std::string& sdkKey,
                                const Platform::Ads::AdQualityConfiguration& configuration,
                                std::vector<AdUnit> units) {
    _sdkKey = sdkKey;
    _adQualitySdkConfiguration = configuration;
    _adUnits = std::move(units);
    _preferredInterstitialUnitId = MediationAdsSecrets::PreferredInterstitialUnitId();
    _preferredRewardedUnitId = MediationAdsSecrets::PreferredRewardedUnitId();
    // The parameter has the same name as the member and has been moved from above, so this-> is
    // needed here: the bare name would mean the moved-from vector.
    this->units.clear();
    for (const auto& unit : _adUnits)
        this->units.push_back(unit.Id());
    this->units.push_back(_preferredInterstitialUnitId);
    this->units.push_back(_preferredRewardedUnitId);
    // The show events carry the unit ids; the local record of what would be sent must not.
    for (const auto& id : this->units)
        Platform::Analytics::AnalyticsRecorder::Instance().AddSecret(id);
    _adPlacementToAdUnitMap.clear();
    _adPlacementsActiveState.clear();
    _initializationTask = {};
    // The emitters exist from here on but stay unconnected until the mediation SDK is up, so a
    // caller can subscribe to revenue before Initialize.
    _interstitialAdEventsEmitter = std::make_shared<MediationInterstitialAdEventsEmitter>();
    _rewardedAdEventsEmitter = std::make_shared<MediationRewardedAdEventsEmitter>();
    _bannerAdEventsEmitter = std::make_shared<MediationBannerAdsEventsEmitter>();
    _mrecAdEventsEmitter = std::make_shared<MediationMrecAdEventsEmitter>();
    _revenueEventsEmitter = std::make_shared<MediationAdRevenueEventsEmitter>();
    _instanceId = NewGuid();
    _stopwatchStartedAt.reset();
    _loadingAttempts.clear();
    for (const auto& unit : _adUnits)
        _loadingAttempts[unit] = 0;
}

// The returned task completes in OnMediationSdkInitialized, after both SDKs have answered. The
// handlers are added before quality.Initialize is called, so an answer given during that call is
// not missed.
Platform::Async::Task<bool> MediationAdsService::Initialize() {
    auto& quality = AdQualitySdk::Instance();
    auto& sdk = MediationSdk::Instance();
    auto weak = Self();

    // Both start-up callbacks are one-shot. Every ad-quality callback is moved to the main thread
    // before it goes on, like the mediation SDK's.
    auto qualityDone = std::make_shared<std::atomic<bool>>(false);
    auto mediationDone = std::make_shared<std::atomic<bool>>(false);
    _adQualityConnections.push_back(
        quality.OnInitializationComplete.Add([weak, qualityDone](const std::optional<std::string>& error) {
            // exchange makes the test and the mark a single atomic step, so of two callbacks on
            // different threads only the first goes on.
            if (qualityDone->exchange(true))
                return;
            RunOnMainThread([weak, error] {
                if (auto self = weak.lock(); self && !self->_disposed)
                    self->OnAdQualityInitialized(error);
            });
        }));
    _adQualityConnections.push_back(
        quality.OnAdBlocked.Add([](const std::string& unitId, const std::string& format) {
            RunOnMainThread([unitId, format] { OnAdBlocked(unitId, format); });
        }));
    _adQualityConnections.push_back(quality.OnAdAnalysed.Add([](const std::string&,
                                                                const std::string& format) {
        RunOnMainThread([format] { KVLog::LogMessage("Ad quality SDK analysed an ad of format " + format); });
    }));
    _sdkConnections.push_back(
        sdk.OnSdkInitialized.Add([weak, mediationDone](const Platform::Ads::SdkConfiguration& c) {
            if (mediationDone->exchange(true))
                return;
            RunOnMainThread([weak, success = c.IsSuccessfullyInitialized] {
                // _disposed is left to OnMediationSdkInitialized, unlike in the ad-quality
                // handler, so a posted answer still completes the task after Dispose.
                if (auto self = weak.lock())
                    self->OnMediationSdkInitialized(success);
            });
        }));

    if (!_stopwatchStartedAt)
        _stopwatchStartedAt = RealTime();
    quality.Initialize(_adQualitySdkConfiguration);
    return _initializationTask.Task();
}

void MediationAdsService::OnAdQualityInitialized(const std::optional<std::string>& error) {
    if (error)
        KVLog::LogError("Ad quality SDK initialization failed: " + *error);
    else
        KVLog::LogMessage("Ad quality SDK initialized");
    // A failed ad-quality start is logged and does not stop advertising; the mediation SDK is
    // started either way.
    InitializeMediationSdk();
}

void MediationAdsService::InitializeMediationSdk() {
    auto& mediation = MediationSdk::Instance();
    mediation.SetSdkKey(_sdkKey);
    mediation.SetVerboseLogging(_sharedStorage.IsLoggingEnabled());
    // units holds the listed ids followed by the two preferred ones, so the SDK is told of both
    // kinds. The key and the logging flag are set first, before start-up.
    mediation.InitializeSdk(units);
}

// The unit ids are secrets: only the format is logged.
void MediationAdsService::OnAdBlocked(const std::string& unitId, const std::string& format) {
    try {
        KVLog::LogMessage("Ad quality SDK blocked an ad of format " + format);
        auto& mediation = MediationSdk::Instance();
        // A blocked ad is replaced by asking at once for a new one in the same unit; a format
        // other than these three is only logged.
        if (format == "BANNER")
            mediation.LoadBanner(unitId);
        else if (format == "INTER")
            mediation.LoadInterstitial(unitId);
        else if (format == "REWARDED")
            mediation.LoadRewardedAd(unitId);
        else
            KVLog::LogWarning("Ad quality SDK blocked an ad of an unsupported format: " + format);
    } catch (...) {
        KVLog::LogError(std::current_exception());
    }
}

void MediationAdsService::OnMediationSdkInitialized(bool success) {
    // The emitters and this service's handlers are connected before the first load, so no load
    // result arrives unheard. On failure nothing is connected and the task yields false.
    if (success && !_disposed) {
        _interstitialAdEventsEmitter->Connect();
        _rewardedAdEventsEmitter->Connect();
        _bannerAdEventsEmitter->Connect();
        _mrecAdEventsEmitter->Connect();
        _revenueEventsEmitter->Connect();
        SubscribeOnMediationSdkEvents();
        LoadAdsForEachUnit();
    }
    _initializationTask.TrySetResult(success);
}

void MediationAdsService::SubscribeOnMediationSdkEvents() {
    using Platform::Ads::AdInfo;
    using Platform::Ads::ErrorInfo;
    _revenueStoreConnection = _revenueEventsEmitter->OnAdRevenueReceived(
        [this](const void*, const AdRevenueEventArgs& args) { HandleReceivedAdRevenue(args); });
    auto& sdk = MediationSdk::Instance();
    auto weak = Self();
    // Wraps a step so that it runs on the main thread and only while the service exists and is not
    // disposed; the action receives the service, so the handlers below keep no raw pointer.
    auto onMain = [weak](auto action) {
        RunOnMainThread([weak, action] {
            if (auto self = weak.lock(); self && !self->_disposed)
                action(*self);
        });
    };
    // Only the fullscreen formats get load, failure and reload handling here; banners and MRECs
    // are just created, in LoadAdUnit.
    for (AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        auto& callbacks = type == AdType::Interstitial ? sdk.Interstitial : sdk.Rewarded;
        _sdkConnections.push_back(callbacks.Loaded.Add([onMain, type](const std::string& id, const AdInfo&) {
            onMain([id, type](MediationAdsService& s) { s.OnLoaded(id, type); });
        }));
        _sdkConnections.push_back(
            callbacks.LoadFailed.Add([onMain, type](const std::string& id, const ErrorInfo&) {
                onMain([id, type](MediationAdsService& s) { s.OnLoadFailed(id, type); });
            }));
        _sdkConnections.push_back(callbacks.DisplayFailed.Add(
            [onMain, type](const std::string& id, const ErrorInfo&, const AdInfo&) {
                onMain([id, type](MediationAdsService& s) { s.OnDisplayFailed(id, type); });
            }));
        _sdkConnections.push_back(callbacks.Hidden.Add([onMain, type](const std::string& id, const AdInfo&) {
            onMain([id, type](MediationAdsService& s) { s.OnHidden(id, type); });
        }));
    }
}

void MediationAdsService::UnsubscribeFromMediationSdkEvents() {
    _revenueStoreConnection.Disconnect();
    for (auto& connection : _sdkConnections)
        connection.Disconnect();
    _sdkConnections.clear();
}

void MediationAdsService::ReloadUnit(const std::string& unitId, AdType type) {
    // The loop takes a reference, so the initialised mark set by LoadAdUnit stays in _adUnits and
    // the unit is not put under watch again.
    for (auto& unit : _adUnits)
        if (unit.Id() == unitId && unit.AdVariant() == type)
            return LoadAdUnit(unit);
    // A unit that is not listed gets a fresh, never-initialised record each time.
    AdUnit transient(unitId, type);
    LoadAdUnit(transient);
}

std::int32_t MediationAdsService::LoadingAttempts(const AdUnit& unit) const {
    auto it = _loadingAttempts.find(unit);
    return it == _loadingAttempts.end() ? 0 : it->second;
}

double MediationAdsService::RetryDelaySeconds(std::int32_t attempts) {
    // The wait doubles with each failure in a row and stops growing at 64 s: attempts 1, 2 and 3
    // give 2, 4 and 8 s, and 6 or more give 64 s.
    return std::ldexp(1.0, std::clamp(attempts, 0, 6));
}

void MediationAdsService::OnLoaded(const std::string& unitId, AdType type) {
    AdUnit unit = GetAdUnit(unitId, type);
    _loadsInFlight.erase(unit);
    _loadingAttempts[unit] = 0;
    // A load that arrives by another path cancels the waiting retry, which would otherwise request
    // a unit that is already loaded. The attempt count is back at 0, so the next failure waits 2 s
    // again.
    if (auto retry = _retries.find(unit); retry != _retries.end()) {
        retry->second.Stop();
        _retries.erase(retry);
    }
}

void MediationAdsService::OnLoadFailed(const std::string& unitId, AdType type) {
    AdUnit unit = GetAdUnit(unitId, type);
    _loadsInFlight.erase(unit);
    // One retry at a time for each unit: a second failure during the wait neither adds a timer nor
    // raises the attempt count.
    if (auto retry = _retries.find(unit); retry != _retries.end() && retry->second.IsRunning())
        return;
    auto& attempts = _loadingAttempts[unit];
    // Signed overflow is undefined, so the count stays at its maximum; the delay has been at its
    // cap since attempt 6.
    if (attempts < INT32_MAX)
        ++attempts;
    auto weak = Self();
    _retries[unit] = _routines.Start(*this, WaitThen(RetryDelaySeconds(attempts), [weak, unit] {
        auto self = weak.lock();
        if (!self || self->_disposed)
            return;
        // The entry goes before the reload, because this routine may still count as running: a
        // failure reported during the load would then be ignored by OnLoadFailed.
        self->_retries.erase(unit);
        self->ReloadUnit(unit.Id(), unit.AdVariant());
    }));
}

void MediationAdsService::OnDisplayFailed(const std::string& unitId, AdType type) {
    ReloadUnit(unitId, type);
    // Nothing was shown, so the mark that OpenFullscreenAd made is dropped and the interval is not
    // counted from the failed show.
    _fullscreenAdShownAt = 0;
}

void MediationAdsService::OnHidden(const std::string& unitId, AdType type) {
    ReloadUnit(unitId, type);
}

void MediationAdsService::LoadAdsForEachUnit() {
    for (auto& unit : _adUnits)
        LoadAdUnit(unit);
}

bool MediationAdsService::IsLoadWanted(const std::string& unitId, AdType type) const {
    // A request already under way also counts as not wanted, so several listed units reloading
    // together ask for the preferred unit once.
    if (IsReady(type, unitId) || _loadsInFlight.contains(AdUnit(unitId, type)))
        return false;
    auto retry = _retries.find(AdUnit(unitId, type));
    return retry == _retries.end() || !retry->second.IsRunning();
}

void MediationAdsService::LoadFullscreen(AdType type, const std::string& unitId) {
    auto& sdk = MediationSdk::Instance();
    // The unit is marked before the SDK is called, because OnLoaded and OnLoadFailed erase the
    // mark and might run during the call.
    _loadsInFlight.insert(AdUnit(unitId, type));
    if (type == AdType::Interstitial)
        sdk.LoadInterstitial(unitId);
    else
        sdk.LoadRewardedAd(unitId);
}

void MediationAdsService::LoadAdUnit(AdUnit& unit) {
    auto& quality = AdQualitySdk::Instance();
    auto& sdk = MediationSdk::Instance();
    switch (unit.AdVariant()) {
        case AdType::Interstitial:
        case AdType::Rewarded: {
            const auto& preferred = unit.AdVariant() == AdType::Interstitial ? _preferredInterstitialUnitId
                                                                             : _preferredRewardedUnitId;
            // For a listed unit, watching starts on the first load only, and before the request,
            // so the ad-quality SDK already knows the unit when its ad comes in.
            if (!unit.IsInitialized()) {
                quality.StartWatching(unit.Id(), WatchedFormatOf(unit.AdVariant()));
                quality.StartWatching(preferred, WatchedFormatOf(unit.AdVariant()));
            }
            // The preferred unit rides along with every reload of its format; it is asked again
            // only when it is neither ready nor waiting for a retry of its own.
            if (preferred != unit.Id() && IsLoadWanted(preferred, unit.AdVariant()))
                LoadFullscreen(unit.AdVariant(), preferred);
            LoadFullscreen(unit.AdVariant(), unit.Id());
            break;
        }
        case AdType::Banner:
            if (!unit.IsInitialized())
                quality.StartWatching(unit.Id(), Platform::Ads::WatchedFormat::Banner, "BottomCenter");
            sdk.CreateBanner(unit.Id(), Platform::Ads::BannerPosition::BottomCenter);
            sdk.SetBannerBackgroundColor(unit.Id(), Platform::Color{0, 0, 0, 0});
            break;
        case AdType::Mrec:
            if (!unit.IsInitialized())
                quality.StartWatching(unit.Id(), Platform::Ads::WatchedFormat::Mrec, "Centered");
            sdk.CreateMRec(unit.Id(), Platform::Ads::BannerPosition::Centered);
            break;
        default:
            return;
    }
    unit.SetInitialized(true);
}

void MediationAdsService::RegisterPlacements(const PlacementMap& placements) {
    _adPlacementToAdUnitMap = placements;
    for (const auto& entry : placements) {
        const std::string& unitId = entry.second;
        // Only listed units count: a placement that points to a preferred id throws unless that id
        // is also in _adUnits.
        bool listed =
            std::any_of(_adUnits.begin(), _adUnits.end(), [&](const AdUnit& u) { return u.Id() == unitId; });
        if (!listed)
            throw Platform::Exception("Ad unit is not exists!");
    }
}

void MediationAdsService::SetPlacementsActive(const std::map<std::string, bool>& placements) {
    // The states are merged: a placement missing from this call keeps what it had, and one never
    // named counts as active in IsAdAvailable.
    for (const auto& [placement, active] : placements)
        _adPlacementsActiveState[placement] = active;
}

std::string MediationAdsService::GetAdUnitId(const std::string& placement) const {
    for (const auto& [name, unitId] : _adPlacementToAdUnitMap)
        if (name == placement)
            return unitId;
    // An unregistered name is returned unchanged, so a caller can also pass a unit id in place of
    // a placement.
    return placement;
}

bool MediationAdsService::IsFullscreenAdTimerActive() const {
    // With the mark at 0 the interval is counted from start-up: for an interval of 30, the timer
    // is active at 20 s and over at 40 s.
    return RealTime() - _fullscreenAdShownAt < _fullscreenAdInterval;
}

void MediationAdsService::TrackFullscreenAdOpenTime() {
    _fullscreenAdShownAt = static_cast<float>(RealTime());
}
void MediationAdsService::ResetFullscreenAdOpenTime() {
    _fullscreenAdShownAt = 0;
}

bool MediationAdsService::IsReady(AdType type, const std::string& unitId) const {
    auto& sdk = MediationSdk::Instance();
    if (type == AdType::Interstitial)
        return sdk.IsInterstitialReady(unitId);
    if (type == AdType::Rewarded)
        return sdk.IsRewardedAdReady(unitId);
    return false;
}

bool MediationAdsService::IsAdAvailable(AdType type, const std::string& placement) const {
    if (auto it = _adPlacementsActiveState.find(placement);
        it != _adPlacementsActiveState.end() && !it->second)
        return false;
    switch (type) {
        case AdType::Banner:
        case AdType::Mrec:
            return true;
        case AdType::Interstitial:
            // Only interstitials wait for the interval, and a rewarded show starts it again too,
            // through TrackFullscreenAdOpenTime.
            if (IsFullscreenAdTimerActive())
                return false;
            // Readiness is asked of the listed unit, not of the preferred one; OpenFullscreenAd
            // looks at the preferred unit only after this check passes.
            return IsReady(type, GetAdUnit(GetAdUnitId(placement), type).Id());
        case AdType::Rewarded:
            return IsReady(type, GetAdUnit(GetAdUnitId(placement), type).Id());
        default:
            return false;
    }
}

AdUnit MediationAdsService::GetAdUnit(const std::string& unitId, AdType type) const {
    for (const auto& unit : _adUnits)
        if (unit.Id() == unitId && unit.AdVariant() == type)
            return unit;
    return AdUnit(unitId, type);
}

bool MediationAdsService::OpenInterstitialAd(const std::string& placement) {
    static constexpr OpenTexts Texts{AdType::Interstitial, "high_ecpm_inter_show",
                                     "Tessaline_Android_high_ecpm_inter Show", "default_ecpm_inter_show",
                                     "Tessaline_Android_default_ecpm_inter Show"};
    return OpenFullscreenAd(placement, Texts);
}

bool MediationAdsService::OpenRewardedAd(const std::string& placement) {
    static constexpr OpenTexts Texts{
        AdType::Rewarded, "high_ecpm_rewarded_show", "Tessaline_Android_high_ecpm_rewarded Show",
        "default_ecpm_rewarded_show", "Tessaline_Android_default_ecpm_rewarded Show"};
    return OpenFullscreenAd(placement, Texts);
}

bool MediationAdsService::OpenFullscreenAd(const std::string& placement, const OpenTexts& texts) {
    if (!IsAdAvailable(texts.type, placement))
        return false;
    AdUnit unit = GetAdUnit(GetAdUnitId(placement), texts.type);
    // The time is marked before the show call: a display failure handled during that call resets
    // it to 0, and marking afterwards would undo that.
    TrackFullscreenAdOpenTime();
    const auto& preferred =
        texts.type == AdType::Interstitial ? _preferredInterstitialUnitId : _preferredRewardedUnitId;
    bool usePreferred = IsReady(texts.type, preferred);
    auto& sdk = MediationSdk::Instance();
    const std::string& shownId = usePreferred ? preferred : unit.Id();
    if (texts.type == AdType::Interstitial)
        sdk.ShowInterstitial(shownId);
    else
        sdk.ShowRewardedAd(shownId);
    KVLog::LogMessage(usePreferred ? texts.preferredLog : texts.defaultLog);
    // The event carries the whole placement map, with its unit ids as values, and not just the
    // placement being shown.
    Platform::Analytics::TextParameters values(_adPlacementToAdUnitMap.begin(),
                                               _adPlacementToAdUnitMap.end());
    Platform::Analytics::AttributionSdk::Instance().SendEvent(
        usePreferred ? texts.preferredEvent : texts.defaultEvent, values);
    return true;
}

bool MediationAdsService::OpenBannerAd(const std::string& placement) {
    bool available = IsAdAvailable(AdType::Banner, placement);
    if (available)
        MediationSdk::Instance().ShowBanner(GetAdUnit(GetAdUnitId(placement), AdType::Banner).Id());
    return available;
}

void MediationAdsService::HideBannerAd() {
    for (const auto& unit : _adUnits)
        if (unit.AdVariant() == AdType::Banner)
            MediationSdk::Instance().HideBanner(unit.Id());
    _bannerAdEventsEmitter->NotifyBannerClosed();
}

bool MediationAdsService::OpenMrecAd(const std::string& placement, Platform::Vector2 position) {
    if (!IsAdAvailable(AdType::Mrec, placement))
        return false;
    const std::int32_t width = Platform::Screen::Width();
    const std::int32_t height = Platform::Screen::Height();
    const float density = MediationSdk::Instance().ScreenDensity();
    const std::int32_t w = MrecRectPx().Width;
    // The platform has no unsafe band at the top: the safe area is the whole screen.
    const std::int32_t t = 0;
    // Centres the ad across the screen and turns pixels into density units; position.x is not
    // used. y is flipped by subtracting from the height: 1080 by 1920 at density 2, with
    // position.y 1000, gives x = (540 - 300) / 2 = 120 and y = 920 / 2 = 460.
    const auto x = static_cast<std::int32_t>((width / 2 - w / 2) / density);
    const auto y = static_cast<std::int32_t>((height - static_cast<std::int32_t>(position.y) - t) / density);
    KVLog::LogMessage("Mrec position: " + std::to_string(x) + ", " + std::to_string(y));
    auto id = GetAdUnit(GetAdUnitId(placement), AdType::Mrec).Id();
    MediationSdk::Instance().UpdateMRecPosition(id, static_cast<float>(x), static_cast<float>(y));
    MediationSdk::Instance().ShowMRec(id);
    return true;
}

void MediationAdsService::HideMrecAd() {
    for (const auto& unit : _adUnits)
        if (unit.AdVariant() == AdType::Mrec)
            MediationSdk::Instance().HideMRec(unit.Id());
    _mrecAdEventsEmitter->NotifyMrecClosed();
}

bool MediationAdsService::IsAdLoggingEnabled() const {
    return _sharedStorage.IsLoggingEnabled();
}
void MediationAdsService::SetAdLoggingEnabled(bool enabled) {
    // Only the stored flag changes here; the SDK gets it the next time InitializeMediationSdk
    // runs.
    _sharedStorage.SetIsLoggingEnabled(enabled);
}
void MediationAdsService::SetFullscreenAdInterval(std::int32_t seconds) {
    _fullscreenAdInterval = seconds;
}

void MediationAdsService::SetTestModeEnabled(bool enabled) {
    if (enabled)
        MediationSdk::Instance().ShowMediationDebugger();
}

void MediationAdsService::RemoveBannerAds(std::chrono::system_clock::duration duration) {
    // The end time replaces the stored one and is not added to it: one day puts it 864,000,000,000
    // ticks after now. Hiding follows, so a banner on screen goes at once.
    _sharedStorage.SetBannerAdRemoveTime(TicksAfter(duration));
    HideBannerAd();
}
void MediationAdsService::RemoveMrecAds(std::chrono::system_clock::duration duration) {
    _sharedStorage.SetMrecAdRemoveTime(TicksAfter(duration));
    HideMrecAd();
}
void MediationAdsService::RemoveInterstitialAds(std::chrono::system_clock::duration duration) {
    _sharedStorage.SetInterstitialAdRemoveTime(TicksAfter(duration));
}
bool MediationAdsService::IsInterstitialAdsRemoved() const {
    // The comparison is strict, so removal is over at the exact end tick.
    return UtcNowTicks() < _sharedStorage.InterstitialAdRemoveTime();
}
bool MediationAdsService::IsMrecAdsRemoved() const {
    return UtcNowTicks() < _sharedStorage.MrecAdRemoveTime();
}
bool MediationAdsService::IsBannerAdsRemoved() const {
    return UtcNowTicks() < _sharedStorage.BannerAdRemoveTime();
}

std::vector<ReceivedAdRevenue> MediationAdsService::GetReceivedAdRevenue() const {
    return ReceivedAdRevenueMapper::Default()->Map(AdsServiceSharedStorage::AdRevenueReceivedTotal());
}

void MediationAdsService::ClearReceivedAdRevenue() {
    AdsServiceSharedStorage::SetAdRevenueReceivedTotal({});
}

void MediationAdsService::HandleReceivedAdRevenue(const AdRevenueEventArgs& args) {
    auto list = AdsServiceSharedStorage::AdRevenueReceivedTotal();
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const auto& e) { return e.Currency() == args.CurrencyCode(); });
    if (entry == list.end()) {
        // emplace_back can move the list's storage, so entry is taken again afterwards. A currency
        // seen for the first time starts from 0, and the addition below treats both cases alike:
        // 0.02 stored plus 0.005 received gives 0.025.
        list.emplace_back(args.CurrencyCode(), 0.0);
        entry = list.end() - 1;
    }
    entry->SetRevenue(entry->Revenue() + args.Revenue());
    AdsServiceSharedStorage::SetAdRevenueReceivedTotal(list);
}

void MediationAdsService::Dispose() {
    if (_disposed)
        return;
    // Set first, so that steps already posted to the main thread see it and drop out. A second
    // call, from OnDestroy after Destroy, returns above.
    _disposed = true;
    auto& quality = AdQualitySdk::Instance();
    for (const auto& unit : _adUnits) {
        bool watched = unit.AdVariant() == AdType::Interstitial || unit.AdVariant() == AdType::Rewarded ||
                       unit.AdVariant() == AdType::Banner;
        if (unit.IsInitialized() && watched)
            quality.StopWatching(unit.Id());
    }
    for (auto& connection : _adQualityConnections)
        connection.Disconnect();
    _adQualityConnections.clear();
    // An emitter is null when Dispose runs before Setup has created it, hence the check.
    for (auto* emitter : std::initializer_list<MediationAdEventsEmitter*>{
             _interstitialAdEventsEmitter.get(), _rewardedAdEventsEmitter.get(), _bannerAdEventsEmitter.get(),
             _mrecAdEventsEmitter.get(), _revenueEventsEmitter.get()})
        if (emitter)
            emitter->Disconnect();
    UnsubscribeFromMediationSdkEvents();
    for (auto& [unit, retry] : _retries)
        retry.Stop();
    _retries.clear();
    _loadsInFlight.clear();
}

void MediationAdsService::OnDestroy() {
    Dispose();
}

}  // namespace Korvashane::Common::Ads::Mediation
