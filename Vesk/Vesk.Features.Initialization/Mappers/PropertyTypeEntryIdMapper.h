#pragma once
// The text ids the database keeps for the configured property types.
// A value outside the enumeration raises ArgumentException "{value} is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertyTypeId.h"

namespace Korvashane::Vesk::Features::Initialization {

class PropertyTypeEntryIdMapper final : public Core::IMapper<GamePropertyTypeId, std::string> {
public:
    std::string Map(const GamePropertyTypeId& input) override;
};

}  // namespace Korvashane::Vesk::Features::Initialization
