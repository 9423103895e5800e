/*
 * Turns a stored reward type id into its enum value by comparing it with the known ids in turn,
 * the reverse of RewardTypeToEntryIdMapper.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/RewardTypeFromEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/RewardsTypesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::RewardType;
using Ids = Core::Database::Scheme::RewardsTypesScheme::Ids;

Core::Entities::RewardType RewardTypeFromEntryIdMapper::Map(const std::string& input) {
    if (input == Ids::CatalogItemId)
        return RewardType::CatalogItem;
    if (input == Ids::CurrencyId)
        return RewardType::Currency;
    // Unknown is a stored id of its own, not a fallback: unrecognised text throws instead of
    // becoming Unknown.
    if (input == Ids::UnknownId)
        return RewardType::Unknown;
    throw Platform::NotImplementedException("'" + input + "' is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
