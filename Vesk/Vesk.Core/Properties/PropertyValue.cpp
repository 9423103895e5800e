/*
 * Builds, compares, hashes and prints statistic values that pair a declared type with a value held
 * in a variant. The constructors do not check that the two agree, so equality looks at both, while
 * ordering needs only equal types and compares numbers across kinds. Each constructor that can
 * receive a double rounds it first, which lets the comparisons here work without a tolerance.
 * ValueText gives the bare text that ToString, the error messages and the coercions build on.
 */
#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Overloaded.h"
#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Core::Properties {

namespace {

bool IsNumeric(const PropertyValue::ValueType& value) {
    return !std::holds_alternative<std::string>(value);
}

// Exact three-way comparison of two numbers of any of the numeric kinds.
int CompareNumbers(const PropertyValue::ValueType& a, const PropertyValue::ValueType& b) {
    // Integers of every width are lifted to mpz_class and doubles stay as they are, so no integer
    // is rounded to a double on the way. 9007199254740993 therefore still compares greater than
    // the double 9007199254740992. The text branch only completes the visitor; CompareTo lets
    // nothing but numbers in.
    auto asBig = [](const PropertyValue::ValueType& v) -> std::variant<mpz_class, double> {
        return std::visit(
            Platform::Overloaded{[](std::int32_t x) -> std::variant<mpz_class, double> { return mpz_class(x); },
                       [](std::int64_t x) -> std::variant<mpz_class, double> {
                           mpz_class result;
                           mpz_set_si(result.get_mpz_t(), static_cast<long>(x));
                           return result;
                       },
                       [](const mpz_class& x) -> std::variant<mpz_class, double> { return x; },
                       [](double x) -> std::variant<mpz_class, double> { return x; },
                       [](const std::string&) -> std::variant<mpz_class, double> { return 0.0; }},
            v);
    };
    // NaN sorts before every number, as doubles order it.
    auto isNan = [](const PropertyValue::ValueType& v) {
        auto* d = std::get_if<double>(&v);
        return d != nullptr && std::isnan(*d);
    };
    // NaN has to be settled before asBig and cmp, because GMP cannot compare it. Two NaN values
    // count as equal, which keeps the order consistent for sorting.
    if (isNan(a) || isNan(b))
        return isNan(a) == isNan(b) ? 0 : (isNan(a) ? -1 : 1);
    auto left = asBig(a);
    auto right = asBig(b);
    auto sign = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
    if (auto* l = std::get_if<mpz_class>(&left)) {
        if (auto* r = std::get_if<mpz_class>(&right))
            return sign(cmp(*l, *r));
        // The operands are swapped to put the double first, so the sign is turned back: for 5
        // against 7.5, cmp(7.5, 5) is positive and the answer is -1.
        return -sign(cmp(std::get<double>(right), *l));
    }
    double l = std::get<double>(left);
    if (auto* r = std::get_if<mpz_class>(&right))
        return sign(cmp(l, *r));
    double r = std::get<double>(right);
    return l < r ? -1 : (l > r ? 1 : 0);
}

}  // namespace

PropertyValue::PropertyValue() = default;

// The alternative assigned here decides the run-time kind. Each case returns, so only a number
// outside the enumeration reaches the throw.
PropertyValue::PropertyValue(GamePropertyType type) : _type(type) {
    switch (type) {
        case GamePropertyType::Integer:
            _value = std::int32_t{0};
            return;
        case GamePropertyType::Long:
            _value = std::int64_t{0};
            return;
        case GamePropertyType::BigInteger:
            _value = mpz_class(0);
            return;
        case GamePropertyType::Double:
            _value = 0.0;
            return;
        case GamePropertyType::String:
            _value = std::string();
            return;
    }
    throw Platform::NotImplementedException(fmt::format("{0} is not supported!", Entities::ToString(type)));
}

// The value keeps the kind it arrives in, whatever the type says: Long with a 32-bit 5 holds 32
// bits and is not equal to Long with a 64-bit 5.
PropertyValue::PropertyValue(GamePropertyType type, std::int32_t value) : _type(type), _value(value) {}
PropertyValue::PropertyValue(GamePropertyType type, std::int64_t value) : _type(type), _value(value) {}
PropertyValue::PropertyValue(GamePropertyType type, mpz_class value)
    : _type(type), _value(std::move(value)) {}
PropertyValue::PropertyValue(GamePropertyType type, double value)
    : _type(type), _value(RoundToFiveDecimals(value)) {}
PropertyValue::PropertyValue(GamePropertyType type, float value)
    : _type(type), _value(RoundToFiveDecimals(static_cast<double>(value))) {}
PropertyValue::PropertyValue(GamePropertyType type, std::string value)
    : _type(type), _value(std::move(value)) {}

PropertyValue::PropertyValue(GamePropertyType type, const char* value) : _type(type) {
    // The check must come before the string is built, since constructing std::string from a null
    // pointer is undefined.
    if (value == nullptr)
        throw Platform::ArgumentNullException("Value can not be null!");
    _value = std::string(value);
}

PropertyValue::PropertyValue(GamePropertyType type, ValueType value) : _type(type), _value(std::move(value)) {
    // A variant may carry a double past the typed constructors, so the rounding is repeated here
    // to keep the five-decimal rule.
    if (auto* d = std::get_if<double>(&_value))
        *d = RoundToFiveDecimals(*d);
}

double PropertyValue::RoundToFiveDecimals(double value) {
    // Beyond 1e16 a double has no fractional digits left to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16)
        return value;
    constexpr double kPower = 100000.0;
    double scaled = value * kPower;
    // Ties go to the even neighbour: 0.015625 scales to 1562.5 and becomes 0.01562, while 0.046875
    // scales to 4687.5 and becomes 0.04688. This relies on the thread's floating-point rounding
    // mode being left at its default.
    double rounded = std::nearbyint(scaled);  // the default rounding mode: half to even
    return rounded / kPower;
}

bool PropertyValue::operator==(const PropertyValue& other) const {
    if (_type != other._type || _value.index() != other._value.index())
        return false;
    if (auto* d = std::get_if<double>(&_value)) {
        double o = std::get<double>(other._value);
        // NaN equals NaN here, unlike plain double comparison, so a value always equals its own
        // copy.
        return *d == o || (std::isnan(*d) && std::isnan(o));
    }
    return _value == other._value;
}

std::int32_t PropertyValue::GetHashCode() const {
    // Must agree with operator==: equal values have to hash alike. All NaN values share one
    // constant because they compare equal whatever their bits. Each kind may hash in its own way,
    // since values of different kinds are never equal.
    std::uint32_t valueHash =
        std::visit(Platform::Overloaded{[](std::int32_t x) { return static_cast<std::uint32_t>(x); },
                              [](std::int64_t x) { return Entities::EntityHash::HashOf(x); },
                              [](const mpz_class& x) { return Entities::EntityHash::HashOf(x.get_str(10)); },
                              [](double x) {
                                  return std::isnan(x) ? 0x7FC00000u
                                                       : static_cast<std::uint32_t>(std::hash<double>{}(x));
                              },
                              [](const std::string& x) { return Entities::EntityHash::HashOf(x); }},
                   _value);
    return Entities::EntityHash(0x2D4A1E3Bu).Add(_type).Add(static_cast<std::int64_t>(valueHash)).Value();
}

std::string PropertyValue::ToString() const {
    return fmt::format("'{0}', '{1}'", Entities::ToString(_type), ValueText());
}

std::string PropertyValue::ValueText() const {
    return std::visit(Platform::Overloaded{[](std::int32_t x) { return fmt::format("{}", x); },
                                 [](std::int64_t x) { return fmt::format("{}", x); },
                                 [](const mpz_class& x) { return x.get_str(10); },
                                 [](double x) {
                                     std::string text = fmt::format("{}", x);
                                     // The exponent mark is written in upper case, so 1e20 prints
                                     // as "1E+20". TryParseDouble reads either case.
                                     for (auto& c : text)
                                         if (c == 'e')
                                             c = 'E';
                                     return text;
                                 },
                                 [](const std::string& x) { return x; }},
                      _value);
}

std::int32_t PropertyValue::CompareTo(const PropertyValue& other) const {
    // Only the declared types must match. Two values of one type held in different integer widths
    // can compare as 0 and still be unequal under operator==, so do not swap one test for the
    // other.
    if (_type != other._type)
        throw Platform::Exception(
            fmt::format("Cannot compare two values with different types this.{0} != other.{1}",
                        Entities::ToString(_type), Entities::ToString(other._type)));
    if (IsText() && other.IsText()) {
        // string::compare works on unsigned bytes, which for UTF-8 text is code point order. Its
        // result can be any int, so it is reduced to -1, 0 or 1.
        int c = std::get<std::string>(_value).compare(std::get<std::string>(other._value));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (IsNumeric(_value) && IsNumeric(other._value))
        return CompareNumbers(_value, other._value);
    // Reached when one side holds a text and the other a number under the same declared type.
    throw Platform::ArgumentException(
        fmt::format("Cannot compare '{0}' with '{1}'", ValueText(), other.ValueText()));
}

bool PropertyValue::IsZero() const {
    return std::visit(
        Platform::Overloaded{[](std::int32_t x) { return x == 0; }, [](std::int64_t x) { return x == 0; },
                   [](const mpz_class& x) { return sgn(x) == 0; }, [](double x) { return x == 0.0; },
                   [](const std::string& x) { return x.empty(); }},
        _value);
}

}  // namespace Korvashane::Vesk::Core::Properties
