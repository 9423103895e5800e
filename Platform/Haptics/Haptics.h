#pragma once
// The device's haptic engine. Desktop machines have none, so every tap is recorded (the last
// taps, for tests and the log) and handed to an optional device sink that a port may install.
// Safe to call from any thread.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Platform::Haptics {

enum class HapticKind { Selection, Success, LightTap, HeavyTap };

std::string_view ToString(HapticKind kind);

class Haptics {
public:
    using Sink = std::function<void(HapticKind)>;

    static void PlaySelection();
    static void PlaySuccess();
    static void PlayLightTap();
    static void PlayHeavyTap();
    static void Play(HapticKind kind);

    // Every tap played since the last ClearRecorded, oldest first (the most recent 1024 kept).
    static std::vector<HapticKind> Recorded();
    static std::size_t RecordedCount(HapticKind kind);
    static void ClearRecorded();

    // A device's vibration motor; none on desktop. A sink that throws is logged and ignored.
    static void SetSink(Sink sink);
};

}  // namespace Platform::Haptics
