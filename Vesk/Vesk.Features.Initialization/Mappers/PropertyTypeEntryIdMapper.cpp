/*
 * Turns a property type into its text id with a switch over literals; nothing is derived from the
 * enumerator's name.
 */
#include "Vesk/Vesk.Features.Initialization/Mappers/PropertyTypeEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization {

std::string PropertyTypeEntryIdMapper::Map(const GamePropertyTypeId& input) {
    // There is no default label: a value matching none of the five cases falls out to the throw,
    // as would a new enumerator added without its own case.
    switch (input) {
        case GamePropertyTypeId::Integer:
            return "integer";
        case GamePropertyTypeId::BigInteger:
            return "big_integer";
        case GamePropertyTypeId::Double:
            return "double";
        case GamePropertyTypeId::String:
            return "string";
        case GamePropertyTypeId::Long:
            return "long";
    }
    // Values outside the enumeration have no name: the message shows their number.
    throw Platform::ArgumentException(std::to_string(static_cast<int>(input)) + " is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Features::Initialization
