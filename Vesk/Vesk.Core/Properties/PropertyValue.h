#pragma once
// A typed statistic value. Its type is one of the five GamePropertyType values; the value is
// held as a 32-bit, 64-bit or unbounded integer, a double or a text, matching the type in
// every value the backend builds. Doubles are kept rounded to 5 decimals.
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <variant>

#include "Vesk/Vesk.Core/Entities/GamePropertyType.h"

namespace Korvashane::Vesk::Core::Properties {

using Entities::GamePropertyType;

class PropertyValue {
public:
    using ValueType = std::variant<std::int32_t, std::int64_t, mpz_class, double, std::string>;

    // An Integer 0, the value of a record built without fields.
    PropertyValue();
    // The zero value of the type; a number outside the enumeration is not supported.
    explicit PropertyValue(GamePropertyType type);
    PropertyValue(GamePropertyType type, std::int32_t value);
    PropertyValue(GamePropertyType type, std::int64_t value);
    PropertyValue(GamePropertyType type, mpz_class value);
    PropertyValue(GamePropertyType type, double value);
    PropertyValue(GamePropertyType type, float value);
    PropertyValue(GamePropertyType type, std::string value);
    // A null text is refused like any missing value.
    PropertyValue(GamePropertyType type, const char* value);
    PropertyValue(GamePropertyType type, ValueType value);

    GamePropertyType Type() const { return _type; }
    const ValueType& Value() const { return _value; }

    bool IsInt32() const { return std::holds_alternative<std::int32_t>(_value); }
    bool IsInt64() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsBigInteger() const { return std::holds_alternative<mpz_class>(_value); }
    bool IsDouble() const { return std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }

    // Equal type and equal value of the same run-time kind: Integer 5 held as 32-bit differs
    // from one held as 64-bit.
    bool operator==(const PropertyValue& other) const;
    std::int32_t GetHashCode() const;

    // "'{type}', '{value}'".
    std::string ToString() const;
    // The value's own text: integers in decimal, doubles in their shortest round-trip form,
    // texts unchanged. Culture-independent, so tokens over it never change with the language.
    std::string ValueText() const;

    // Same type: the natural order (numbers numerically, texts by code point). Different types
    // are refused.
    std::int32_t CompareTo(const PropertyValue& other) const;

    // True for 0, 0.0, the unbounded zero and the empty text.
    bool IsZero() const;

    // Half to even, as stored statistics expect.
    static double RoundToFiveDecimals(double value);

private:
    static void CheckType(GamePropertyType type);

    GamePropertyType _type = GamePropertyType::Integer;
    ValueType _value = std::int32_t{0};
};

}  // namespace Korvashane::Vesk::Core::Properties
