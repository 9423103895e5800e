#pragma once
// Numbers for display: decimal digits grouped by "," every three from the right, culture-
// independent. Negative values keep their sign in front of the grouped digits ("-1,234").
#include <cstdint>
#include <string>

namespace Korvashane::Engine::Localizations {

class LocalizationsExtentions {
public:
    static std::string ToReadableNumber(std::int32_t target);
    static std::string ToReadableNumber(std::int64_t target);
    // Truncated toward zero to a whole number first (clamped to the 32-bit range; not-a-number
    // reads as 0).
    static std::string ToReadableNumber(float target);

    // Inserts "," before every step-th character counted from the right, never in front of
    // the first one.
    static std::string InsertDots(const std::string& target, std::int32_t step);
};

}  // namespace Korvashane::Engine::Localizations
