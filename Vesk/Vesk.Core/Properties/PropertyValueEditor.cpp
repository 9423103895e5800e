/*
 * Combines a stored value with a delta, with Update choosing the rule. Sum, Min and Max first
 * require equal declared types and then build their result under that type, so a double is rounded
 * again by the PropertyValue constructor. Sum goes through PropertyValueCoercion and yields the
 * kind that belongs to the type; Min and Max hand on one operand's value in the kind it already
 * has.
 */
#include "Vesk/Vesk.Core/Properties/PropertyValueEditor.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueCoercion.h"

namespace Korvashane::Vesk::Core::Properties {

using Entities::GamePropertyUpdateMethod;

PropertyValue PropertyValueEditor::Update(const PropertyValue& value, const PropertyValue& delta,
                                          GamePropertyUpdateMethod propertyUpdateMethod) {
    switch (propertyUpdateMethod) {
        case GamePropertyUpdateMethod::Sum:
            return Sum(value, delta);
        case GamePropertyUpdateMethod::Min:
            return Min(value, delta);
        case GamePropertyUpdateMethod::Max:
            return Max(value, delta);
        case GamePropertyUpdateMethod::Last:
            return delta;
        case GamePropertyUpdateMethod::Ignore:
            // Ignore yields no value, so it ends in the throw below together with unknown numbers;
            // callers must handle it before calling Update.
            break;
    }
    throw Platform::NotImplementedException(
        fmt::format("{0} is not supported!", Entities::ToString(propertyUpdateMethod)));
}

void PropertyValueEditor::CheckSameType(const PropertyValue& a, const PropertyValue& b) {
    // Compares declared types only; the kinds held inside may still differ, which Sum evens out by
    // coercion and Min and Max leave to CompareTo.
    if (a.Type() != b.Type())
        throw Platform::Exception(fmt::format("Type mismatch '{0}' != '{1}'", a.ToString(), b.ToString()));
}

PropertyValue PropertyValueEditor::Sum(const PropertyValue& a, const PropertyValue& b) {
    CheckSameType(a, b);
    switch (a.Type()) {
        case GamePropertyType::Integer: {
            std::int32_t result = 0;
            // The builtin reports overflow instead of running into undefined signed addition:
            // 2147483647 plus 1 throws, and neither operand is changed.
            if (__builtin_add_overflow(PropertyValueCoercion::ToInt32(a), PropertyValueCoercion::ToInt32(b),
                                       &result))
                throw Platform::ArgumentOutOfRangeException(
                    fmt::format("Sum of '{0}' and '{1}' overflows Integer", a.ValueText(), b.ValueText()));
            return PropertyValue(a.Type(), result);
        }
        case GamePropertyType::Long: {
            std::int64_t result = 0;
            if (__builtin_add_overflow(PropertyValueCoercion::ToInt64(a), PropertyValueCoercion::ToInt64(b),
                                       &result))
                throw Platform::ArgumentOutOfRangeException(
                    fmt::format("Sum of '{0}' and '{1}' overflows Long", a.ValueText(), b.ValueText()));
            return PropertyValue(a.Type(), result);
        }
        case GamePropertyType::BigInteger:
            // Adding two mpz_class objects gives an unevaluated gmpxx expression; the wrap turns
            // it into a number for the matching constructor.
            return PropertyValue(a.Type(), mpz_class(PropertyValueCoercion::ToBigInteger(a) +
                                                     PropertyValueCoercion::ToBigInteger(b)));
        case GamePropertyType::Double:
            // The constructor rounds the sum, so 0.1 + 0.2 is held as 0.3 and tiny errors do not
            // build up over many updates.
            return PropertyValue(a.Type(),
                                 PropertyValueCoercion::ToDouble(a) + PropertyValueCoercion::ToDouble(b));
        case GamePropertyType::String:
            break;
    }
    // Texts cannot be added, so a String statistic has to use another update method.
    throw Platform::NotImplementedException(
        fmt::format("{0} type is not supported", Entities::ToString(a.Type())));
}

PropertyValue PropertyValueEditor::Min(const PropertyValue& a, const PropertyValue& b) {
    CheckSameType(a, b);
    bool aIsSet = !a.IsZero();
    bool bIsSet = !b.IsZero();
    // Stored 0 with delta 7 gives 7, then delta 3 gives 3, and a later delta 0 leaves 3. Negative
    // numbers count as set, so -2 wins over 5. For texts the empty one is the unset value.
    if (aIsSet && bIsSet)
        return PropertyValue(a.Type(), a.CompareTo(b) < 0 ? a.Value() : b.Value());
    if (aIsSet)
        return PropertyValue(a.Type(), a.Value());
    // Either only b is set or both are zero, and b's value is right in both cases.
    return PropertyValue(a.Type(), b.Value());
}

PropertyValue PropertyValueEditor::Max(const PropertyValue& a, const PropertyValue& b) {
    CheckSameType(a, b);
    // Zero is an ordinary number here, unlike in Min: 0 against -3 stays 0. On a tie b's value is
    // taken.
    return PropertyValue(a.Type(), a.CompareTo(b) > 0 ? a.Value() : b.Value());
}

}  // namespace Korvashane::Vesk::Core::Properties
