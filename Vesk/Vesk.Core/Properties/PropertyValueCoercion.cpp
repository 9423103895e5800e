/*
 * Converts whatever a PropertyValue holds into the kind a caller asks for, testing the variant's
 * alternatives in turn and ignoring the declared type. Kinds without a direct branch fall through
 * to ValueText and an InvariantNumbers parser. PropertyValueEditor uses these reads before adding,
 * and the serializers before writing, where ZeroFill then gives number texts their common width.
 */
#include "Vesk/Vesk.Core/Properties/PropertyValueCoercion.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Properties/InvariantNumbers.h"

namespace Korvashane::Vesk::Core::Properties {

namespace {

double TruncateChecked(double value, double min, double max, const char* target) {
    // Truncating before the range test lets 2147483647.9 through as 2147483647. NaN would pass
    // both comparisons, so isfinite is needed, and the check as a whole must precede the cast
    // because casting an out-of-range double to an integer is undefined.
    double truncated = std::trunc(value);
    if (!std::isfinite(value) || truncated < min || truncated > max)
        throw Platform::ArgumentOutOfRangeException(fmt::format("{0} does not fit {1}", value, target));
    return truncated;
}

mpz_class FromInt64(std::int64_t value) {
    mpz_class result;
    mpz_set_si(result.get_mpz_t(), static_cast<long>(value));
    return result;
}

}  // namespace

std::int32_t PropertyValueCoercion::ToInt32(const PropertyValue& value) {
    const auto& v = value.Value();
    if (auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    // Narrowing keeps the low 32 bits, as two's complement does.
    if (auto* l = std::get_if<std::int64_t>(&v))
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*l));
    if (auto* d = std::get_if<double>(&v))
        return static_cast<std::int32_t>(TruncateChecked(*d, -2147483648.0, 2147483647.0, "Int32"));
    // Unbounded integers and texts both arrive here and are read through their decimal text.
    return InvariantNumbers::TryParseInt32(value.ValueText()).value_or(0);
}

std::int64_t PropertyValueCoercion::ToInt64(const PropertyValue& value) {
    const auto& v = value.Value();
    if (auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    if (auto* l = std::get_if<std::int64_t>(&v))
        return *l;
    if (auto* d = std::get_if<double>(&v)) {
        // 2^63 is the first double above the range; the largest double below it fits.
        double t = TruncateChecked(*d, -9223372036854775808.0, 9223372036854774784.0, "Int64");
        // The Int64 maximum written as a double would round up to 2^63, and that value would then
        // pass the check and reach this cast.
        return static_cast<std::int64_t>(t);
    }
    return InvariantNumbers::TryParseInt64(value.ValueText()).value_or(0);
}

mpz_class PropertyValueCoercion::ToBigInteger(const PropertyValue& value) {
    const auto& v = value.Value();
    if (auto* i = std::get_if<std::int32_t>(&v))
        return mpz_class(*i);
    if (auto* l = std::get_if<std::int64_t>(&v))
        return FromInt64(*l);
    if (auto* b = std::get_if<mpz_class>(&v))
        return *b;
    if (auto* d = std::get_if<double>(&v)) {
        // GMP has no infinity or NaN, so these are refused before mpz_class is built. Finite
        // doubles of any size convert, with -2.9 giving -2.
        if (!std::isfinite(*d))
            throw Platform::ArgumentOutOfRangeException(fmt::format("{0} does not fit BigInteger", *d));
        return mpz_class(std::trunc(*d));
    }
    return InvariantNumbers::TryParseBigInteger(value.ValueText()).value_or(mpz_class(0));
}

double PropertyValueCoercion::ToDouble(const PropertyValue& value) {
    const auto& v = value.Value();
    if (auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    if (auto* l = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*l);
    if (auto* b = std::get_if<mpz_class>(&v))
        return b->get_d();
    if (auto* d = std::get_if<double>(&v))
        return *d;
    return InvariantNumbers::TryParseDouble(value.ValueText()).value_or(0.0);
}

std::string PropertyValueCoercion::ToText(const PropertyValue& value) {
    return value.ValueText();
}

std::string PropertyValueCoercion::ZeroFill(const std::string& numberText) {
    if (numberText.size() > StoredNumberWidth)
        throw Platform::ArgumentOutOfRangeException(
            fmt::format("A stored number has at most {0} characters, '{1}' has {2}", StoredNumberWidth,
                        numberText, numberText.size()));
    // The padding is counted from the whole text, sign included, so the result is exactly 56
    // characters: "42" gets 54 zeros in front, and "-5" becomes the minus, 54 zeros and "5". An
    // empty text becomes all zeros.
    std::size_t zeros = StoredNumberWidth - numberText.size();
    bool negative = !numberText.empty() && numberText.front() == '-';
    std::string filled;
    filled.reserve(StoredNumberWidth);
    if (negative) filled.push_back('-');
    filled.append(zeros, '0');
    // Skips the sign already written above; copying it again would put a minus among the digits.
    filled.append(numberText, negative ? 1 : 0, std::string::npos);
    return filled;
}

}  // namespace Korvashane::Vesk::Core::Properties
