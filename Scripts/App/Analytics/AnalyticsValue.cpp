/*
 * Turns an analytics value into text that does not depend on the locale. ToString picks a
 * conversion by the type held: integers go through Digits, doubles through RoundTrip.
 */
#include "Scripts/App/Analytics/AnalyticsValue.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Korvashane::Tessaline::App::Analytics {

namespace {

template <typename T>
std::string Digits(T value) {
    // 64 characters are ample, as a 64-bit integer needs at most 20 with its sign.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The shortest text that reads back as the same double, in the invariant form the services
// expect: plain digits from 0.0001 up to below 1E+15, exponent notation ("1E-05") outside, so a
// revenue of 0.0001 is "0.0001" rather than "1e-04".
std::string RoundTrip(double value) {
    // NaN and the infinities have no exponent part to split, so they are answered first.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back exactly. Example:
    // 1234.5 becomes "1.2345e+03", split below into digits "12345" and exponent 3.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc())
        return {};
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string sign;
    if (mantissa.front() == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits = mantissa.substr(0, 1) + (mantissa.size() > 2 ? mantissa.substr(2) : "");
    // Negative zero keeps its sign and gives "-0".
    if (value == 0)
        return sign + "0";
    if (exponent < -4 || exponent >= 15) {
        std::string text = sign + mantissa + "E" + (exponent < 0 ? "-" : "+");
        // The exponent has at least two digits: 0.00001 gives "1E-05" and 1e15 gives "1E+15".
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        return text + (magnitude.size() < 2 ? "0" : "") + magnitude;
    }
    // Example: 0.00025 has exponent -4 and digits "25", so three zeros go in between.
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // The count of digits before the point. For 1234.5 it is 4, giving "1234" and "5"; 1500 has
    // only the digits "15" and is padded with two zeros.
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string AnalyticsValue::ToString() const {
    struct Visitor {
        // A value that holds nothing becomes empty text.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int32_t v) const { return Digits(v); }
        std::string operator()(std::int64_t v) const { return Digits(v); }
        std::string operator()(double v) const { return RoundTrip(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, _value);
}

}  // namespace Korvashane::Tessaline::App::Analytics
