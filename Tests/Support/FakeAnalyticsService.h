/*
 * Replaces an analytics sink so a test can steer its start-up and read back what reached it.
 * Initialize looks at the chosen outcome on each call and moves the state to Ready only on
 * success, while TrackEvent records names whatever the state.
 */
#pragma once
// An analytics sink in memory: its start-up succeeds, fails or never finishes as the test
// says; every start and event is written down.
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"

namespace TestSupport {

class FakeAnalyticsService : public Korvashane::Tessaline::App::Analytics::IAnalyticsService {
public:
    enum class Start { Succeeds, Fails, Hangs };
    using ServiceState = Korvashane::Tessaline::App::Analytics::ServiceState;

    explicit FakeAnalyticsService(std::string name, Start start = Start::Succeeds) : name(std::move(name)), start(start) {}

    std::string name;
    // Read at each Initialize, so a test can let the first attempt fail and a later one succeed.
    Start start;
    int initializeCalls = 0;
    std::vector<std::string> events;
    ServiceState state = ServiceState::None;
    // The source behind a hanging start: its task stays pending until the test completes it here.
    Platform::Async::TaskCompletionSource<void> hanging;

    ServiceState State() const override { return state; }
    Platform::Async::Task<> Initialize() override {
        ++initializeCalls;
        if (start == Start::Fails) {
            // The failure travels in the task and is not thrown at the call, and the state is left
            // as it was.
            return Platform::Async::Task<>::FromException(
                std::make_exception_ptr(Platform::Exception(name + " failed to start")));
        }
        if (start == Start::Hangs) return hanging.Task();
        state = ServiceState::Ready;
        return Platform::Async::Task<>::CompletedTask();
    }
    void TrackEvent(const std::string& eventName,
                    const Korvashane::Tessaline::App::Analytics::OptionalAnalyticsArgs&) override {
        // Only the name is kept; the arguments are dropped.
        events.push_back(eventName);
    }
};

}  // namespace TestSupport
