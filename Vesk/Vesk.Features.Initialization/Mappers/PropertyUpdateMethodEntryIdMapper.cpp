/*
 * Turns an update method into its text id, one literal for each enumerator.
 */
#include "Vesk/Vesk.Features.Initialization/Mappers/PropertyUpdateMethodEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization {

// The switch only picks a name; no summing or comparing happens here. Sum gives "sum", while a
// number outside the five cases, such as 99, passes the switch and raises "99 is not supported for
// mapping!".
std::string PropertyUpdateMethodEntryIdMapper::Map(const GamePropertyUpdateMethodId& input) {
    switch (input) {
        case GamePropertyUpdateMethodId::Ignore:
            return "ignore";
        case GamePropertyUpdateMethodId::Sum:
            return "sum";
        case GamePropertyUpdateMethodId::Min:
            return "min";
        case GamePropertyUpdateMethodId::Max:
            return "max";
        case GamePropertyUpdateMethodId::Last:
            return "last";
    }
    // Values outside the enumeration have no name: the message shows their number.
    throw Platform::ArgumentException(std::to_string(static_cast<int>(input)) + " is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Features::Initialization
