#include "Vesk/Vesk.Core/Properties/EntryValueDeserializer.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Properties/InvariantNumbers.h"

namespace Korvashane::Vesk::Core::Properties {

PropertyValue EntryValueDeserializer::Deserialize(const std::string& serializedValue,
                                                  GamePropertyType propertyType) const {
    switch (propertyType) {
        case GamePropertyType::Integer:
            return PropertyValue(propertyType, InvariantNumbers::TryParseInt32(serializedValue).value_or(0));
        case GamePropertyType::Long:
            return PropertyValue(propertyType, InvariantNumbers::TryParseInt64(serializedValue).value_or(0));
        case GamePropertyType::BigInteger:
            return PropertyValue(
                propertyType, InvariantNumbers::TryParseBigInteger(serializedValue).value_or(mpz_class(0)));
        case GamePropertyType::Double:
            return PropertyValue(propertyType,
                                 InvariantNumbers::TryParseDouble(serializedValue).value_or(0.0));
        case GamePropertyType::String:
            return PropertyValue(propertyType, serializedValue);
    }
    throw Platform::NotImplementedException(
        fmt::format("{0} is not supported!", Entities::ToString(propertyType)));
}

}  // namespace Korvashane::Vesk::Core::Properties
