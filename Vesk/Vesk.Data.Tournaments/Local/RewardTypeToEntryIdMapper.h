#pragma once
// A reward type as its REWARDS_TYPES id; a number outside the enumeration raises
// NotImplementedException "'{number}' is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class RewardTypeToEntryIdMapper final : public Core::IMapper<Core::Entities::RewardType, std::string> {
public:
    std::string Map(const Core::Entities::RewardType& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
