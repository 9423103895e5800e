/*
 * Waits for the cloud SDK's dependency check at start and then forwards events with typed
 * parameters. The check answers through a callback, which a completion source turns into a task
 * that the coroutine can await. Events reach the SDK as a bare name or as a name with a converted
 * parameter list.
 */
#include "Scripts/App/Analytics/CloudAnalyticsService.h"

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Analytics/CloudAnalyticsSdk.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::App::Analytics {

namespace Sdk = ::Platform::Analytics;

Platform::Async::Task<> CloudAnalyticsService::PerfromInitialization() {
    // Only the callback holds the source: an SDK that drops the callback unanswered (its loop
    // reset, itself gone) cancels the wait instead of leaving it, and this frame, for ever.
    Platform::Async::Task<> checked;
    // The exception is carried out of the handler so that logging and wrapping happen after the
    // source has left scope.
    std::exception_ptr failure;
    try {
        Platform::Async::TaskCompletionSource<> source;
        checked = source.Task();
        Sdk::CloudAnalyticsSdk::Instance().CheckAndFixDependencies(
            [source = std::move(source)](Sdk::DependencyStatus) { source.TrySetResult(); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Korvashane::Engine::Logging::KVLog::LogError(failure);
        throw Platform::AggregateException(failure);
    }
    // Awaited outside the try block, so a cancelled wait goes to the caller without being logged
    // or wrapped here.
    co_await checked;
}

void CloudAnalyticsService::PerformTrackEvent(const std::string& eventName,
                                              const OptionalAnalyticsArgs& args) {
    auto& sdk = Sdk::CloudAnalyticsSdk::Instance();
    // An absent map and an empty one are treated alike: both send the name alone.
    if (!args || args->empty()) {
        sdk.LogEvent(eventName);
        return;
    }
    std::vector<Sdk::CloudParameter> parameters;
    parameters.reserve(args->size());
    for (const auto& [name, value] : *args) {
        // Only double and 64-bit integers keep their numeric type. The rest goes as text: a 32-bit
        // level number 5 arrives as "5", a true flag as "True", a null as empty text.
        if (auto* real = std::get_if<double>(&value.Value()))
            parameters.push_back({name, *real});
        else if (auto* integer = std::get_if<std::int64_t>(&value.Value()))
            parameters.push_back({name, *integer});
        else
            parameters.push_back({name, value.ToString()});
    }
    sdk.LogEvent(eventName, parameters);
}

}  // namespace Korvashane::Tessaline::App::Analytics
