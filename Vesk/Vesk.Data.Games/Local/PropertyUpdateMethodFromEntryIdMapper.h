/*
 * Declares a mapper without fields from method id to enum value, usable wherever an IMapper of
 * these two types is expected.
 */
#pragma once
// GAME_PROPERTY_UPDATE_METHOD_ID texts to update methods, compared exactly.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/GamePropertyUpdateMethod.h"

namespace Korvashane::Vesk::Data::Games::Local {

class PropertyUpdateMethodFromEntryIdMapper final
    : public Core::IMapper<std::string, Core::Entities::GamePropertyUpdateMethod> {
public:
    // Throws NotImplementedException for an unknown text and does not fall back to a default.
    Core::Entities::GamePropertyUpdateMethod Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
