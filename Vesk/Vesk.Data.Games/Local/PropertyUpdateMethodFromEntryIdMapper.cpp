/*
 * Turns a method id text into its enum value by trying each known text in turn, and throws on
 * anything else.
 */
#include "Vesk/Vesk.Data.Games/Local/PropertyUpdateMethodFromEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Games::Local {

using Core::Entities::GamePropertyUpdateMethod;

GamePropertyUpdateMethod PropertyUpdateMethodFromEntryIdMapper::Map(const std::string& input) {
    if (input == "ignore")
        return GamePropertyUpdateMethod::Ignore;
    if (input == "sum")
        return GamePropertyUpdateMethod::Sum;
    if (input == "min")
        return GamePropertyUpdateMethod::Min;
    if (input == "max")
        return GamePropertyUpdateMethod::Max;
    if (input == "last")
        return GamePropertyUpdateMethod::Last;
    // Reached by an empty text or one in a different case: "Max" fails all five comparisons and
    // throws, where "max" returns at the fourth.
    throw Platform::NotImplementedException("'" + input + "' is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Games::Local
