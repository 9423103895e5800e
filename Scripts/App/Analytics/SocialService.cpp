/*
 * Passes start-up and events on to the social-network SDK, turning its callback into an awaitable
 * task and the event arguments into its parameter list.
 */
#include "Scripts/App/Analytics/SocialService.h"

#include "Platform/Analytics/SocialSdk.h"
#include "Platform/Async/SwitchToMainThread.h"

namespace Korvashane::Tessaline::App::Analytics {

namespace Sdk = ::Platform::Analytics;

Platform::Async::Task<> SocialService::PerfromInitialization() {
    co_await Platform::Async::SwitchToMainThread();
    // Only the callback holds the source, so a callback the SDK drops cancels the wait.
    Platform::Async::TaskCompletionSource<> source;
    // The task is taken before the source is moved into the callback, since the moved-from source
    // could no longer supply it.
    auto initialized = source.Task();
    Sdk::SocialSdk::Instance().Init([source = std::move(source)] { source.TrySetResult(); });
    co_await initialized;
}

void SocialService::PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) {
    Sdk::RecordedParameters parameters;
    if (args) {
        for (const auto& [name, value] : *args) {
            // Doubles and integers stay numeric, with 32-bit ones widened to 64, and other kinds
            // go as text. Without arguments the event is logged with an empty list.
            if (auto* real = std::get_if<double>(&value.Value()))
                parameters.emplace_back(name, *real);
            else if (auto* integer = std::get_if<std::int64_t>(&value.Value()))
                parameters.emplace_back(name, *integer);
            else if (auto* small = std::get_if<std::int32_t>(&value.Value()))
                parameters.emplace_back(name, static_cast<std::int64_t>(*small));
            else
                parameters.emplace_back(name, value.ToString());
        }
    }
    Sdk::SocialSdk::Instance().LogAppEvent(eventName, std::nullopt, parameters);
}

}  // namespace Korvashane::Tessaline::App::Analytics
