/*
 * Keeps the last configuration and the list of watched units under one mutex, and sends its
 * callbacks through a worker. A call may return before its callback has run, so a test calls
 * WaitForCallbacks before checking results. Reset, which the loop's reset signal also triggers,
 * empties the state but leaves callback subscriptions in place.
 */
#include "Platform/Ads/AdQualitySdk.h"

#include <algorithm>

#include "Platform/Core/Loop.h"

namespace Platform::Ads {

AdQualitySdk& AdQualitySdk::Instance() {
    static AdQualitySdk sdk;
    return sdk;
}

AdQualitySdk::AdQualitySdk() : _worker(std::make_unique<SdkWorker>("Simulated ad-quality SDK")) {
    _reset = Loop::OnReset().Connect([this] { Reset(); });
}

void AdQualitySdk::Initialize(const AdQualityConfiguration& configuration) {
    std::optional<std::string> error;
    if (configuration.AndroidApiKey.empty())
        error = "Initialization failed: no API key";
    {
        std::lock_guard lock(_mutex);
        _configuration = configuration;
    }
    // Captures the error by value, since the local may be gone when the worker runs this. A
    // configuration with an empty key is still stored above.
    _worker->Post([this, error] { OnInitializationComplete.Invoke(error); });
}

void AdQualitySdk::StartWatching(const std::string& unitId, WatchedFormat format,
                                 const std::string& positionName) {
    std::lock_guard lock(_mutex);
    ++_watchRequests;
    // Removing the old entry first keeps one entry per unit. Watching "a" twice leaves one entry,
    // with the latest format and position, but a request count of 2.
    std::erase_if(_watched, [&](const WatchedAd& ad) { return ad.UnitId == unitId; });
    _watched.push_back(WatchedAd{unitId, format, positionName});
}

void AdQualitySdk::StopWatching(const std::string& unitId) {
    std::lock_guard lock(_mutex);
    std::erase_if(_watched, [&](const WatchedAd& ad) { return ad.UnitId == unitId; });
}

std::vector<WatchedAd> AdQualitySdk::Watched() const {
    std::lock_guard lock(_mutex);
    return _watched;
}

std::int32_t AdQualitySdk::WatchRequestCount() const {
    std::lock_guard lock(_mutex);
    return _watchRequests;
}

std::optional<AdQualityConfiguration> AdQualitySdk::Configuration() const {
    std::lock_guard lock(_mutex);
    return _configuration;
}

void AdQualitySdk::ReportBlocked(const std::string& unitId, const std::string& formatLabel) {
    _worker->Post([this, unitId, formatLabel] { OnAdBlocked.Invoke(unitId, formatLabel); });
}

void AdQualitySdk::ReportAnalysed(const std::string& unitId, const std::string& formatLabel) {
    _worker->Post([this, unitId, formatLabel] { OnAdAnalysed.Invoke(unitId, formatLabel); });
}

void AdQualitySdk::WaitForCallbacks() {
    _worker->WaitIdle();
}

void AdQualitySdk::Reset() {
    // Waits before taking the lock: a callback still running may call Watched() or another locking
    // method, and would never finish if this thread already held the mutex.
    _worker->WaitIdle();
    std::lock_guard lock(_mutex);
    _configuration.reset();
    _watched.clear();
    _watchRequests = 0;
}

}  // namespace Platform::Ads
