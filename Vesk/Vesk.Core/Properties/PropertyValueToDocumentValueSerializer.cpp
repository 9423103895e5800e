/*
 * Picks the document field form from the declared type, after coercing the held value to it. An
 * Integer that holds the double 2.9 is therefore written as 2.
 */
#include "Vesk/Vesk.Core/Properties/PropertyValueToDocumentValueSerializer.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Properties {

DocumentValue PropertyValueToDocumentValueSerializer::Serialize(const PropertyValue& propertyValue) const {
    switch (propertyValue.Type()) {
        case GamePropertyType::Integer: return ToInt32(propertyValue);
        case GamePropertyType::Long: return ToInt64(propertyValue);
        // Written as text because the number may exceed 64 bits: 42 becomes 54 zeros and "42".
        // ZeroFill throws when the text, sign included, is longer than 56 characters.
        case GamePropertyType::BigInteger: return SerializeNumericValue(ToBigInteger(propertyValue).get_str(10));
        case GamePropertyType::Double: return ToDouble(propertyValue);
        case GamePropertyType::String: return ToText(propertyValue);
    }
    throw Platform::NotImplementedException(fmt::format("{0} is not supported!", propertyValue.ToString()));
}

}  // namespace Korvashane::Vesk::Core::Properties
