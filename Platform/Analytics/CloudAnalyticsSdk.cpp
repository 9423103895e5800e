/*
 * Simulates an SDK whose dependency check ends in one of three ways: it throws, is held back, or
 * answers through DelayedCalls. Events go to AnalyticsRecorder whether or not a check has been
 * made. The mutex guards the settings and the held completions, and is released before completions
 * or the recorder are called.
 */
#include "Platform/Analytics/CloudAnalyticsSdk.h"

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"

namespace Platform::Analytics {

CloudAnalyticsSdk& CloudAnalyticsSdk::Instance() {
    static CloudAnalyticsSdk sdk;
    return sdk;
}

CloudAnalyticsSdk::CloudAnalyticsSdk() {
    _reset = Loop::OnReset().Connect([this] { SetBehaviour({}); });
}

// Restarts the check count but leaves held completions and answers already scheduled alone.
void CloudAnalyticsSdk::SetBehaviour(const SdkStartBehaviour& behaviour, DependencyStatus status) {
    std::lock_guard lock(_mutex);
    _behaviour = behaviour;
    _status = status;
    _checks = 0;
}

std::int32_t CloudAnalyticsSdk::CheckCount() const {
    std::lock_guard lock(_mutex);
    return _checks;
}

void CloudAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) {
    SdkStartBehaviour behaviour;
    DependencyStatus status;
    {
        std::lock_guard lock(_mutex);
        // Counted before the outcome is chosen, so checks that throw or never answer count too.
        ++_checks;
        behaviour = _behaviour;
        status = _status;
    }
    if (behaviour.ThrowsOnStart)
        throw InvalidOperationException("The cloud analytics dependency check could not start.");
    if (behaviour.NeverStarts) {
        std::lock_guard lock(_mutex);
        _unanswered.push_back(std::move(completion));
        return;
    }
    // The status is captured at the time of the call; a later SetBehaviour does not change an
    // answer already on its way.
    _delayed.After(behaviour.DelaySeconds,
                   [completion = std::move(completion), status] { completion(status); });
}

void CloudAnalyticsSdk::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void CloudAnalyticsSdk::LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) {
    {
        std::lock_guard lock(_mutex);
        if (_behaviour.ThrowsOnEvent)
            throw InvalidOperationException("The cloud analytics SDK refused the event.");
    }
    RecordedEvent event{SinkName, name, {}};
    for (const auto& parameter : parameters)
        event.Parameters.emplace_back(parameter.Name,
                                      std::visit([](auto v) { return RecordedValue(v); }, parameter.Value));
    AnalyticsRecorder::Instance().Record(std::move(event));
}

void CloudAnalyticsSdk::AnswerHeldBackStarts() {
    std::vector<std::decay_t<decltype(_unanswered)>::value_type> held;
    {
        std::lock_guard lock(_mutex);
        // Swapping the list out lets a completion start another check, which may lock the mutex
        // and add to _unanswered, without disturbing the loop below.
        held.swap(_unanswered);
    }
    for (auto& completion : held)
        if (completion)
            completion(DependencyStatus::UnavailableOther);
}

}  // namespace Platform::Analytics
