#pragma once
// The base of the analytics sinks: every event waits in a queue until the sink's own start-up
// has finished, then the queue is delivered in order; once ready, an event is delivered at once.
// A failure of the SDK while delivering one event is logged and the next event still goes.
// Main thread only.
#include <deque>
#include <string>
#include <utility>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Component.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"

namespace Korvashane::Tessaline::App::Analytics {

class AnalyticsService : public Platform::Component, public IAnalyticsService {
public:
    ServiceState State() const override { return _state; }
    Platform::Async::Task<> Initialize() override;
    void TrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) override;
    virtual void Prepare();

protected:
    AnalyticsService() = default;
    AnalyticsService(const AnalyticsService&) = delete;

    virtual Platform::Async::Task<> PerfromInitialization() = 0;
    virtual void PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) = 0;

    // A sink component on a new object of that name, kept across scene loads.
    template <typename Sink>
    static std::shared_ptr<IAnalyticsService> CreateSink(const char* objectName);

private:
    void HandleEventsQueue();

    ServiceState _state = ServiceState::None;
    std::deque<std::pair<std::string, OptionalAnalyticsArgs>> _eventsQueue;
    Platform::Async::TaskCompletionSource<bool> _initializationTask;
};

}  // namespace Korvashane::Tessaline::App::Analytics

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::App::Analytics {

template <typename Sink>
std::shared_ptr<IAnalyticsService> AnalyticsService::CreateSink(const char* objectName) {
    auto host = Platform::GameObject::Create(objectName);
    host->KeepAcrossLoads();
    auto sink = host->AddComponent<Sink>();
    sink->Prepare();
    return sink;
}

}  // namespace Korvashane::Tessaline::App::Analytics
