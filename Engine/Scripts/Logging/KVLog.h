#pragma once
// The log of the framework and the game. Every text line is "[KV] " followed by the message;
// the message is never read as a format string. LogMessage and LogWarning write only while
// the logger is active (development builds); the public messages and errors always write.
#include <exception>
#include <string_view>

namespace Korvashane::Engine::Logging {

class KVLog {
public:
    static constexpr std::string_view LogPrefix = "[KV] ";

    static void LogMessage(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogPublicMessage(std::string_view message);
    static void LogPublicWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The failure itself, without the prefix: the platform log writes its own text.
    static void LogError(const std::exception& exception);
    static void LogError(const std::exception_ptr& exception);

    // On in development builds. Tests switch it to see both kinds of build.
    static bool IsLoggerActive();
    static void SetLoggerActive(bool active);
};

}  // namespace Korvashane::Engine::Logging
