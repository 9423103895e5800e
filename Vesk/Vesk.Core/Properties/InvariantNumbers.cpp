/*
 * Parses and prints numbers without consulting the locale. The integer parsers share
 * NormalizeInteger, which trims blanks and settles the sign before from_chars or GMP sees the
 * digits; doubles get the same treatment inline, since they also take a fraction and an exponent.
 * Bad input and overflow both come back as an empty optional, so callers choose their own
 * fallback.
 */
#include "Vesk/Vesk.Core/Properties/InvariantNumbers.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace Korvashane::Vesk::Core::Properties {

namespace {

std::string_view Trim(std::string_view text) {
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The sign (kept as "-" or dropped for "+") and the rest, or nothing when no digit follows.
std::optional<std::string> NormalizeInteger(std::string_view text) {
    // Only ASCII digits may follow one sign: " +42 " gives "42" and "-007" gives "-007", while "",
    // "-", "+-5" and "1 000" give nothing. The plus must go because from_chars does not accept
    // one.
    text = Trim(text);
    std::string result;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            result += '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    result.append(text);
    return result;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    auto normalized = NormalizeInteger(text);
    if (!normalized)
        return std::nullopt;
    T value{};
    const char* begin = normalized->data();
    const char* end = begin + normalized->size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Overflow sets ec, so "2147483648" read as 32-bit gives nothing rather than a wrapped number.
    // Leading zeros are harmless, which lets zero-filled stored numbers read back.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> InvariantNumbers::TryParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> InvariantNumbers::TryParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<mpz_class> InvariantNumbers::TryParseBigInteger(std::string_view text) {
    auto normalized = NormalizeInteger(text);
    if (!normalized)
        return std::nullopt;
    mpz_class value;
    if (value.set_str(*normalized, 10) != 0)
        return std::nullopt;
    return value;
}

std::optional<double> InvariantNumbers::TryParseDouble(std::string_view text) {
    text = Trim(text);
    std::string normalized;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            normalized += '-';
        text.remove_prefix(1);
    }
    // from_chars also reads "inf" and "nan"; stored values never hold them.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    normalized.append(text);
    double value = 0;
    const char* begin = normalized.data();
    const char* end = begin + normalized.size();
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // The whole text must be consumed, so "1.5x" fails here, as do a lone "." and the too large
    // "1e999".
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string InvariantNumbers::FormatFixed(double value, int decimals) {
    // A value of 1.5 with 5 decimals gives "1.50000".
    return fmt::format("{:.{}f}", value, decimals);
}

}  // namespace Korvashane::Vesk::Core::Properties
