/*
 * Turns a reward type into its stored text with a plain switch and throws for a value that has
 * none.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromRewardTypeMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::RewardType;

std::string DocumentValueFromRewardTypeMapper::Map(const RewardType& input) {
    switch (input) {
        case RewardType::CatalogItem:
            return "catalog_item";
        case RewardType::Currency:
            return "currency";
        // A reward type added to the enum without a case ends up here and fails at run time.
        default:
            break;
    }
    throw Platform::NotSupportedException("'" + ToString(input) + "' is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
