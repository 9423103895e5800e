#pragma once
// Stand-in for the social-network SDK: an initialisation that reports completion after its
// configured delay, and app events recorded under the sink "social".
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Analytics/DelayedCalls.h"
#include "Platform/Analytics/SdkStartBehaviour.h"

namespace Platform::Analytics {

class SocialSdk {
public:
    static constexpr const char* SinkName = "social";

    static SocialSdk& Instance();

    // Main thread. The completion runs on the main thread.
    void Init(std::function<void()> onInitComplete);
    bool IsInitialized() const;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const RecordedParameters& parameters);

    // Tests: a start held back by NeverStarts answers now.
    void AnswerHeldBackStarts();
    void SetBehaviour(const SdkStartBehaviour& behaviour);

private:
    SocialSdk();

    mutable std::mutex _mutex;
    SdkStartBehaviour _behaviour;
    bool _initialized = false;
    // A start that never answers keeps its completion for the whole run, as a real SDK would.
    std::vector<std::function<void()>> _unanswered;
    DelayedCalls _delayed;
    Connection _reset;
};

}  // namespace Platform::Analytics
