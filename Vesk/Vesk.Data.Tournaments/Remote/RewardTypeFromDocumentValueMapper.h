#pragma once
// A reward map's "reward_type" text; any other text reads as Unknown.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RewardTypeFromDocumentValueMapper final
    : public Core::IMapper<std::string, Core::Entities::RewardType> {
public:
    Core::Entities::RewardType Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
