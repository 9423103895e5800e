#pragma once
// The two constants of the device-derived token secret. They are settings so a build can
// carry its own values, but every token stored on a device depends on them: changing them
// makes every stored token invalid. They can be set through the environment
// (VESK_TOKEN_SECRET_FALLBACK, VESK_TOKEN_SECRET_MULTIPLIER, decimal 32-bit integers); their
// values are never logged.
#include <cstdint>
#include <optional>

namespace Korvashane::Vesk::Core {

class IdentifierSettings {
public:
    static constexpr std::int32_t DefaultSecretFallback = 1318461147;
    static constexpr std::int32_t DefaultSecretMultiplier = 486187739;
    static constexpr const char* SecretFallbackVariable = "VESK_TOKEN_SECRET_FALLBACK";
    static constexpr const char* SecretMultiplierVariable = "VESK_TOKEN_SECRET_MULTIPLIER";

    IdentifierSettings() = default;
    IdentifierSettings(std::int32_t secretFallback, std::int32_t secretMultiplier);

    // The secret of a device without an identifier.
    std::int32_t SecretFallback() const { return _secretFallback; }
    // Multiplies the code of the device identifier's last character.
    std::int32_t SecretMultiplier() const { return _secretMultiplier; }

    // The defaults, overridden by the environment; a variable that is not a 32-bit decimal
    // integer is reported by name and the default is kept.
    static IdentifierSettings FromEnvironment();

    // What tokens are computed with: the settings given to SetCurrent, else those of the
    // environment, read once.
    static IdentifierSettings Current();
    // Tests pin the settings; none goes back to the environment's.
    static void SetCurrent(std::optional<IdentifierSettings> settings);

private:
    std::int32_t _secretFallback = DefaultSecretFallback;
    std::int32_t _secretMultiplier = DefaultSecretMultiplier;
};

}  // namespace Korvashane::Vesk::Core
