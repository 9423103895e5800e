/*
 * Simulates an SDK start that throws, is held back, or completes through DelayedCalls, and records
 * app events in AnalyticsRecorder. Events do not depend on the start having completed. Completions
 * run with the mutex released, so they can call back into the SDK.
 */
#include "Platform/Analytics/SocialSdk.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"

namespace Platform::Analytics {

SocialSdk& SocialSdk::Instance() {
    static SocialSdk sdk;
    return sdk;
}

SocialSdk::SocialSdk() {
    _reset = Loop::OnReset().Connect([this] { SetBehaviour({}); });
}

// Counts as a fresh SDK: IsInitialized answers false until a start completes again. Held
// completions are kept.
void SocialSdk::SetBehaviour(const SdkStartBehaviour& behaviour) {
    std::lock_guard lock(_mutex);
    _behaviour = behaviour;
    _initialized = false;
}

bool SocialSdk::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    SdkStartBehaviour behaviour;
    {
        std::lock_guard lock(_mutex);
        behaviour = _behaviour;
    }
    if (behaviour.ThrowsOnStart)
        throw InvalidOperationException("The social SDK could not initialise.");
    if (behaviour.NeverStarts) {
        std::lock_guard lock(_mutex);
        _unanswered.push_back(std::move(onInitComplete));
        return;
    }
    _delayed.After(behaviour.DelaySeconds, [this, onInitComplete = std::move(onInitComplete)] {
        {
            std::lock_guard lock(_mutex);
            // Set before the completion runs, so that IsInitialized already answers true inside
            // it.
            _initialized = true;
        }
        if (onInitComplete)
            onInitComplete();
    });
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                            const RecordedParameters& parameters) {
    {
        std::lock_guard lock(_mutex);
        if (_behaviour.ThrowsOnEvent)
            throw InvalidOperationException("The social SDK refused the event.");
    }
    RecordedEvent event{SinkName, name, parameters};
    // Tests whether a value is present, not its size: 0.0 is still recorded, and only an absent
    // value adds no parameter.
    if (valueToSum)
        event.Parameters.emplace_back("_valueToSum", *valueToSum);
    AnalyticsRecorder::Instance().Record(std::move(event));
}

void SocialSdk::AnswerHeldBackStarts() {
    std::vector<std::decay_t<decltype(_unanswered)>::value_type> held;
    {
        std::lock_guard lock(_mutex);
        held.swap(_unanswered);
        // With nothing held the flag keeps its value. A held start counts even if its completion
        // is empty, which the loop below skips.
        _initialized = _initialized || !held.empty();
    }
    for (auto& completion : held)
        if (completion)
            completion();
}

}  // namespace Platform::Analytics
