/*
 * Turns numbers into grouped decimal text. The ToReadableNumber overloads all end in Readable,
 * which sets the sign aside, has InsertDots group the bare digits and puts the sign back in front.
 */
#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Korvashane::Engine::Localizations {
namespace {

std::string Readable(std::int64_t value) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters, so the conversion
    // always fits and its error code can be ignored.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    // The sign must not count as a digit: grouped together with it, -123456 would read
    // "-,123,456".
    std::string digits(value < 0 ? buffer + 1 : buffer, end);
    std::string text;
    if (value < 0) text.push_back('-');
    text.append(LocalizationsExtentions::InsertDots(digits, 3));
    return text;
}

}  // namespace

std::string LocalizationsExtentions::ToReadableNumber(std::int32_t target) { return Readable(target); }

std::string LocalizationsExtentions::ToReadableNumber(std::int64_t target) { return Readable(target); }

std::string LocalizationsExtentions::ToReadableNumber(float target) {
    if (std::isnan(target)) return Readable(0);
    // The limits are compared as double, which holds both exactly; as float the upper one would
    // round up to 2147483648 and the cast below would overflow.
    constexpr auto min = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr auto max = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    double truncated = std::trunc(static_cast<double>(target));
    if (truncated < min) truncated = min;
    if (truncated > max) truncated = max;
    return Readable(static_cast<std::int32_t>(truncated));
}

std::string LocalizationsExtentions::InsertDots(const std::string& target, std::int32_t step) {
    // A zero step would divide by zero below, and a negative one would turn into a huge width.
    if (step <= 0) return target;
    // A separator goes before every position p = n - step, n - 2 step, ... that is above 0.
    const auto n = target.size();
    const auto width = static_cast<std::size_t>(step);
    std::string text;
    text.reserve(n + n / width);
    for (std::size_t i = 0; i < n; ++i) {
        // For "1234567" and step 3, n is 7 and the separators fall at i = 1 and i = 4, giving
        // "1,234,567".
        if (i > 0 && (n - i) % width == 0) text.push_back(',');
        text.push_back(target[i]);
    }
    return text;
}

}  // namespace Korvashane::Engine::Localizations
