#include "Vesk/Vesk.Core/Identifiers/IdentifierSettings.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Properties/InvariantNumbers.h"

namespace Korvashane::Vesk::Core {

namespace {

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<IdentifierSettings>& Pinned() {
    static std::optional<IdentifierSettings> settings;
    return settings;
}

std::int32_t ReadVariable(const char* name, std::int32_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    if (auto value = Properties::InvariantNumbers::TryParseInt32(text))
        return *value;
    // The value itself stays out of the log: it is part of a secret.
    VLog::LogWarning(std::string(name) + " is not a 32-bit integer; the default is used");
    return fallback;
}

}  // namespace

IdentifierSettings::IdentifierSettings(std::int32_t secretFallback, std::int32_t secretMultiplier)
    : _secretFallback(secretFallback), _secretMultiplier(secretMultiplier) {}

IdentifierSettings IdentifierSettings::FromEnvironment() {
    return IdentifierSettings(ReadVariable(SecretFallbackVariable, DefaultSecretFallback),
                              ReadVariable(SecretMultiplierVariable, DefaultSecretMultiplier));
}

IdentifierSettings IdentifierSettings::Current() {
    std::lock_guard lock(SettingsMutex());
    if (!Pinned())
        Pinned() = FromEnvironment();
    return *Pinned();
}

void IdentifierSettings::SetCurrent(std::optional<IdentifierSettings> settings) {
    std::lock_guard lock(SettingsMutex());
    Pinned() = settings;
}

}  // namespace Korvashane::Vesk::Core
