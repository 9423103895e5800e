#pragma once
// The reward columns shared by every reward select: REWARD_TYPE_ID, AMOUNT, and the catalog
// item (REWARD_CATALOG_ITEM_ID, PATH, CLASS, FAMILY) and currency (REWARD_CURRENCY_ID,
// START_AMOUNT) of the left joins, each present only when its HAS_REWARD_... marker is not -1.
// A reward row naming an item or currency that is not stored so reads without it.
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/Reward.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

Core::Entities::Reward RewardOfRow(const Core::Database::ICursor& cursor,
                                   Core::IMapper<std::string, Core::Entities::RewardType>& rewardTypeMapper);

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
