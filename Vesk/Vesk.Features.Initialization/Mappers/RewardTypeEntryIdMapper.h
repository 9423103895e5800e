#pragma once
// The text ids the database keeps for the reward types.
// A value outside the enumeration raises ArgumentException "{value} is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Features.Initialization/Assets/RewardTypeId.h"

namespace Korvashane::Vesk::Features::Initialization {

class RewardTypeEntryIdMapper final : public Core::IMapper<RewardTypeId, std::string> {
public:
    std::string Map(const RewardTypeId& input) override;
};

}  // namespace Korvashane::Vesk::Features::Initialization
