#include "Platform/Haptics/Haptics.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>

#include "Platform/Core/Log.h"

namespace Platform::Haptics {
namespace {

constexpr std::size_t MaxRecorded = 1024;

struct State {
    std::mutex mutex;
    std::deque<HapticKind> recorded;
    Haptics::Sink sink;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

std::string_view ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "Selection";
        case HapticKind::Success:
            return "Success";
        case HapticKind::LightTap:
            return "LightTap";
        case HapticKind::HeavyTap:
            return "HeavyTap";
    }
    return "Unknown";
}

void Haptics::PlaySelection() {
    Play(HapticKind::Selection);
}
void Haptics::PlaySuccess() {
    Play(HapticKind::Success);
}
void Haptics::PlayLightTap() {
    Play(HapticKind::LightTap);
}
void Haptics::PlayHeavyTap() {
    Play(HapticKind::HeavyTap);
}

void Haptics::Play(HapticKind kind) {
    auto& state = GetState();
    Sink sink;
    {
        std::lock_guard lock(state.mutex);
        state.recorded.push_back(kind);
        if (state.recorded.size() > MaxRecorded)
            state.recorded.pop_front();
        sink = state.sink;
    }
    if (!sink)
        return;
    try {
        sink(kind);
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("Haptic sink failed");
    }
}

std::vector<HapticKind> Haptics::Recorded() {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return {state.recorded.begin(), state.recorded.end()};
}

std::size_t Haptics::RecordedCount(HapticKind kind) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return static_cast<std::size_t>(std::count(state.recorded.begin(), state.recorded.end(), kind));
}

void Haptics::ClearRecorded() {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.recorded.clear();
}

void Haptics::SetSink(Sink sink) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

}  // namespace Platform::Haptics
