#pragma once
// Base of the serializers: reads the value as the type it is stored as, whatever the
// run-time kind of the value, and fills stored numbers to their common width.
#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Properties/IPropertyValueSerializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueCoercion.h"

namespace Korvashane::Vesk::Core::Properties {

template <typename TResult>
class PropertyValueSerializer : public IPropertyValueSerializer<TResult> {
protected:
    static std::int32_t ToInt32(const PropertyValue& value) { return PropertyValueCoercion::ToInt32(value); }
    static std::int64_t ToInt64(const PropertyValue& value) { return PropertyValueCoercion::ToInt64(value); }
    static mpz_class ToBigInteger(const PropertyValue& value) {
        return PropertyValueCoercion::ToBigInteger(value);
    }
    static double ToDouble(const PropertyValue& value) { return PropertyValueCoercion::ToDouble(value); }
    static std::string ToText(const PropertyValue& value) { return PropertyValueCoercion::ToText(value); }
    static std::string SerializeNumericValue(const std::string& numberText) {
        return PropertyValueCoercion::ZeroFill(numberText);
    }
};

}  // namespace Korvashane::Vesk::Core::Properties
