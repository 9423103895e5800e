/*
 * Turns a reward type into the id stored in the rewards table; a new enum value needs a case here
 * and a branch in RewardTypeFromEntryIdMapper.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/RewardTypeToEntryIdMapper.h"

#include <fmt/format.h>

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/RewardsTypesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::RewardType;
using Ids = Core::Database::Scheme::RewardsTypesScheme::Ids;

std::string RewardTypeToEntryIdMapper::Map(const Core::Entities::RewardType& input) {
    switch (input) {
        case RewardType::CatalogItem:
            return Ids::CatalogItemId;
        case RewardType::Currency:
            return Ids::CurrencyId;
        case RewardType::Unknown:
            return Ids::UnknownId;
    }
    // Reached when the value matches no case, such as a number cast to the enum; the cast puts
    // that number in the message.
    throw Platform::NotImplementedException(
        fmt::format("'{0}' is not supported for mapping!", static_cast<std::int32_t>(input)));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
