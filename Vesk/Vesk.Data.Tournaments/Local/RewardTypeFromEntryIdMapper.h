#pragma once
// A REWARDS_TYPES id as a reward type, compared exactly; another text raises
// NotImplementedException "'{id}' is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class RewardTypeFromEntryIdMapper final : public Core::IMapper<std::string, Core::Entities::RewardType> {
public:
    Core::Entities::RewardType Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
