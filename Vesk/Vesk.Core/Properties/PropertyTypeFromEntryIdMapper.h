#pragma once
// GAME_PROPERTY_TYPE_ID texts to value types, compared exactly.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/GamePropertyType.h"

namespace Korvashane::Vesk::Core::Properties {

class PropertyTypeFromEntryIdMapper : public IMapper<std::string, Entities::GamePropertyType> {
public:
    Entities::GamePropertyType Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Core::Properties
