#pragma once
// The backend's log. Every text line reads "[VLOG] {0}" and is written in every build;
// the exception overloads hand the failure itself to the platform log.
#include <exception>
#include <string_view>

namespace Korvashane::Vesk::Core {

class VLog {
public:
    static bool IsLoggerActive() { return true; }

    static void LogMessage(std::string_view message);
    static void LogPublicMessage(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogPublicWarning(std::string_view message);
    static void LogPublicWarning(const std::exception& exception);
    static void LogPublicWarning(const std::exception_ptr& exception);
    static void LogError(const std::exception& exception);
    static void LogError(const std::exception_ptr& exception);
};

}  // namespace Korvashane::Vesk::Core
