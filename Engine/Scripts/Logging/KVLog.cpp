/*
 * Puts the prefix in front of each text and passes it to the platform log at the matching level.
 * The two gated methods check the shared active flag and then call their public counterparts, so
 * both routes build lines alike.
 */
#include "Engine/Scripts/Logging/KVLog.h"

#include <atomic>
#include <string>

#include "Platform/Core/Log.h"

namespace Korvashane::Engine::Logging {
namespace {

#if defined(TESSALINE_DEVELOPMENT) && TESSALINE_DEVELOPMENT
constexpr bool DevelopmentBuild = true;
#else
constexpr bool DevelopmentBuild = false;
#endif

// The flag is created on first use, so logging works even from another file's static initialisers.
std::atomic<bool>& LoggerActive() {
    static std::atomic<bool> active{DevelopmentBuild};
    return active;
}

void WriteLine(Platform::LogLevel level, std::string_view message) {
    // The line is joined first so that prefix and message go out in one write.
    std::string line;
    line.reserve(KVLog::LogPrefix.size() + message.size());
    line.append(KVLog::LogPrefix);
    line.append(message);
    Platform::Log::Write(level, line);
}

}  // namespace

void KVLog::LogMessage(std::string_view message) {
    if (IsLoggerActive()) LogPublicMessage(message);
}

void KVLog::LogWarning(std::string_view message) {
    if (IsLoggerActive()) LogPublicWarning(message);
}

void KVLog::LogPublicMessage(std::string_view message) { WriteLine(Platform::LogLevel::Message, message); }

void KVLog::LogPublicWarning(std::string_view message) { WriteLine(Platform::LogLevel::Warning, message); }

void KVLog::LogError(std::string_view message) { WriteLine(Platform::LogLevel::Error, message); }

void KVLog::LogError(const std::exception& exception) { Platform::Log::Exception(exception); }

void KVLog::LogError(const std::exception_ptr& exception) { Platform::Log::Exception(exception); }

// Relaxed order is enough because the flag guards no other data.
bool KVLog::IsLoggerActive() { return LoggerActive().load(std::memory_order_relaxed); }

void KVLog::SetLoggerActive(bool active) { LoggerActive().store(active, std::memory_order_relaxed); }

}  // namespace Korvashane::Engine::Logging
