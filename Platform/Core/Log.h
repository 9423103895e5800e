#pragma once
// The platform log: every framework log (the game's and the backend's) writes through it.
// Lines go to stderr and, once a file is set, to the log file in the data folder.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Message, Warning, Error, Exception };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // The failure itself: its type and message are written, never used as a format string.
    // A cancellation once the run has ended is no failure and is written as a message.
    static void Exception(const std::exception& error);
    static void Exception(const std::exception_ptr& error);

    static void Write(LogLevel level, std::string_view text);

    // Also writes to this file (appending); empty stops it.
    static void SetFile(const std::string& path);
    // Silences stderr (benchmarks); listeners and the file still receive lines.
    static void SetStderrEnabled(bool enabled);

    // Listeners see every line; tests use them to check what was logged.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);
};

const char* ToString(LogLevel level);

}  // namespace Platform
