#pragma once
// Stand-in for the cloud analytics SDK: a dependency check that answers after its configured
// delay, and events with typed parameters, recorded under the sink "cloud_analytics".
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Analytics/DelayedCalls.h"
#include "Platform/Analytics/SdkStartBehaviour.h"

namespace Platform::Analytics {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

struct CloudParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

class CloudAnalyticsSdk {
public:
    static constexpr const char* SinkName = "cloud_analytics";

    static CloudAnalyticsSdk& Instance();

    // Answers on the main thread once the check ends.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters);

    // Tests: a start held back by NeverStarts answers now.
    void AnswerHeldBackStarts();
    void SetBehaviour(const SdkStartBehaviour& behaviour,
                      DependencyStatus status = DependencyStatus::Available);
    std::int32_t CheckCount() const;

private:
    CloudAnalyticsSdk();

    mutable std::mutex _mutex;
    SdkStartBehaviour _behaviour;
    DependencyStatus _status = DependencyStatus::Available;
    std::int32_t _checks = 0;
    // A start that never answers keeps its completion for the whole run, as a real SDK would.
    std::vector<std::function<void(DependencyStatus)>> _unanswered;
    DelayedCalls _delayed;
    Connection _reset;
};

}  // namespace Platform::Analytics
