#pragma once
// A reward map's "reward_type" text. Unknown has none: NotSupportedException
// "'{0}' is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class DocumentValueFromRewardTypeMapper final
    : public Core::IMapper<Core::Entities::RewardType, std::string> {
public:
    std::string Map(const Core::Entities::RewardType& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
