/*
 * Translates a type id text into the matching GamePropertyType through a chain of exact
 * comparisons.
 */
#include "Vesk/Vesk.Core/Properties/PropertyTypeFromEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Properties {

using Entities::GamePropertyType;

GamePropertyType PropertyTypeFromEntryIdMapper::Map(const std::string& input) {
    if (input == "integer")
        return GamePropertyType::Integer;
    if (input == "long")
        return GamePropertyType::Long;
    if (input == "big_integer")
        return GamePropertyType::BigInteger;
    if (input == "double")
        return GamePropertyType::Double;
    if (input == "string")
        return GamePropertyType::String;
    // Unknown ids throw instead of falling back to a default type; this covers the empty text and
    // different casing such as "Integer".
    throw Platform::NotImplementedException("'" + input + "' is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Core::Properties
