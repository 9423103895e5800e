/*
 * Keeps the start-up flags of a simulated SDK and passes its events on to AnalyticsRecorder. The
 * flags only report which calls were made: sending does not check them, so an event is recorded
 * even before StartSdk. Failures come from the configured behaviour, which a loop reset puts back
 * to its defaults.
 */
#include "Platform/Analytics/AttributionSdk.h"

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"

namespace Platform::Analytics {

AttributionSdk& AttributionSdk::Instance() {
    static AttributionSdk sdk;
    return sdk;
}

AttributionSdk::AttributionSdk() {
    _reset = Loop::OnReset().Connect([this] { SetBehaviour({}); });
}

// Also clears the four flags, so a test has to set the behaviour before it makes the start calls
// it wants to observe.
void AttributionSdk::SetBehaviour(const SdkStartBehaviour& behaviour) {
    std::lock_guard lock(_mutex);
    _behaviour = behaviour;
    _debug = _hasKey = _started = _adRevenueStarted = false;
}

void AttributionSdk::SetIsDebug(bool enabled) {
    std::lock_guard lock(_mutex);
    _debug = enabled;
}

void AttributionSdk::InitSdk(const std::string& developerKey) {
    std::lock_guard lock(_mutex);
    // Throws before _hasKey is touched, so a failed call leaves the earlier answer of
    // HasDeveloperKey in place.
    if (_behaviour.ThrowsOnStart)
        throw InvalidOperationException("The attribution SDK could not initialise.");
    _hasKey = !developerKey.empty();
}

void AttributionSdk::StartSdk() {
    std::lock_guard lock(_mutex);
    _started = true;
}

void AttributionSdk::StartAdRevenue() {
    std::lock_guard lock(_mutex);
    _adRevenueStarted = true;
}

// Takes and releases the lock on its own, so callers hold no SDK lock when they enter the
// recorder, which has its own mutex.
void AttributionSdk::ThrowWhenEventsFail() const {
    std::lock_guard lock(_mutex);
    if (_behaviour.ThrowsOnEvent)
        throw InvalidOperationException("The attribution SDK refused the event.");
}

void AttributionSdk::SendEvent(const std::string& name, const TextParameters& values) {
    ThrowWhenEventsFail();
    RecordedEvent event{SinkName, name, {}};
    for (const auto& [key, value] : values)
        event.Parameters.emplace_back(key, value);
    AnalyticsRecorder::Instance().Record(std::move(event));
}

void AttributionSdk::LogAdRevenue(const std::string& monetizationNetwork, int mediationNetworkCode,
                                  double revenue, const std::string& currencyCode,
                                  const TextParameters& additionalParameters) {
    ThrowWhenEventsFail();
    RecordedEvent event{SinkName, AdRevenueEventName, {}};
    event.Parameters.emplace_back("monetization_network", monetizationNetwork);
    event.Parameters.emplace_back("mediation_network", static_cast<std::int64_t>(mediationNetworkCode));
    event.Parameters.emplace_back("revenue", revenue);
    event.Parameters.emplace_back("currency", currencyCode);
    // Extras follow the four fixed parameters. An extra named "currency" would stand beside the
    // fixed one in memory but replace its value in the JSON line, where names are unique.
    for (const auto& [key, value] : additionalParameters)
        event.Parameters.emplace_back(key, value);
    AnalyticsRecorder::Instance().Record(std::move(event));
}

bool AttributionSdk::IsStarted() const {
    std::lock_guard lock(_mutex);
    return _started;
}
bool AttributionSdk::IsAdRevenueStarted() const {
    std::lock_guard lock(_mutex);
    return _adRevenueStarted;
}
bool AttributionSdk::IsDebug() const {
    std::lock_guard lock(_mutex);
    return _debug;
}
bool AttributionSdk::HasDeveloperKey() const {
    std::lock_guard lock(_mutex);
    return _hasKey;
}

}  // namespace Platform::Analytics
