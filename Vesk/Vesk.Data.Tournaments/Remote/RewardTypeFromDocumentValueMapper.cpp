/*
 * Turns a reward's stored text into its enum value by exact, case-sensitive comparison, so
 * "currency" gives Currency while "Currency" falls through to Unknown.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RewardTypeFromDocumentValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::RewardType;

RewardType RewardTypeFromDocumentValueMapper::Map(const std::string& input) {
    if (input == "catalog_item")
        return RewardType::CatalogItem;
    if (input == "currency")
        return RewardType::Currency;
    return RewardType::Unknown;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
