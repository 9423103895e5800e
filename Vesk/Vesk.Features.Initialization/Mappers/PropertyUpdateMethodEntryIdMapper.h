#pragma once
// The text ids the database keeps for the configured update methods.
// A value outside the enumeration raises ArgumentException "{value} is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertyUpdateMethodId.h"

namespace Korvashane::Vesk::Features::Initialization {

class PropertyUpdateMethodEntryIdMapper final : public Core::IMapper<GamePropertyUpdateMethodId, std::string> {
public:
    std::string Map(const GamePropertyUpdateMethodId& input) override;
};

}  // namespace Korvashane::Vesk::Features::Initialization
