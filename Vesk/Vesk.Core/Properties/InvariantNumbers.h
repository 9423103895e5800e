#pragma once
// Number texts read and written the same way on every device, whatever its language:
// decimal digits, an optional leading sign, "." as the decimal separator. Surrounding
// blanks are allowed when reading.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvashane::Vesk::Core::Properties {

class InvariantNumbers {
public:
    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    static std::optional<std::int64_t> TryParseInt64(std::string_view text);
    static std::optional<mpz_class> TryParseBigInteger(std::string_view text);
    // Digits with an optional fraction and exponent; no infinities or NaN.
    static std::optional<double> TryParseDouble(std::string_view text);

    // Fixed-point with exactly the given number of decimals.
    static std::string FormatFixed(double value, int decimals);
};

}  // namespace Korvashane::Vesk::Core::Properties
