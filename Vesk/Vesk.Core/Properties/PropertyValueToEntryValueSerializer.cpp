/*
 * Writes a value as one text, chosen by its declared type: numbers are coerced, printed and
 * zero-filled, while strings pass unchanged.
 */
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Properties/InvariantNumbers.h"

namespace Korvashane::Vesk::Core::Properties {

std::string PropertyValueToEntryValueSerializer::Serialize(const PropertyValue& propertyValue) const {
    switch (propertyValue.Type()) {
        case GamePropertyType::Integer:
            return SerializeNumericValue(fmt::format("{}", ToInt32(propertyValue)));
        case GamePropertyType::Long:
            return SerializeNumericValue(fmt::format("{}", ToInt64(propertyValue)));
        case GamePropertyType::BigInteger:
            return SerializeNumericValue(ToBigInteger(propertyValue).get_str(10));
        case GamePropertyType::Double:
            // Fixed decimals line up the points, so 12.5 becomes 48 zeros and "12.50000". With
            // varying decimals a filled "2.5" would sort after "10". From 1e50 upward the text
            // needs 57 characters and is refused.
            return SerializeNumericValue(InvariantNumbers::FormatFixed(ToDouble(propertyValue), 5));
        case GamePropertyType::String:
            return ToText(propertyValue);
    }
    throw Platform::NotImplementedException(fmt::format("{0} is not supported!", propertyValue.ToString()));
}

}  // namespace Korvashane::Vesk::Core::Properties
