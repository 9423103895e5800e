#include "Vesk/Vesk.Features.Initialization/Mappers/RewardTypeEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization {

std::string RewardTypeEntryIdMapper::Map(const RewardTypeId& input) {
    switch (input) {
        case RewardTypeId::CatalogItem:
            return "catalog_item";
        case RewardTypeId::Currency:
            return "currency";
    }
    // Values outside the enumeration have no name: the message shows their number.
    throw Platform::ArgumentException(std::to_string(static_cast<int>(input)) + " is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Features::Initialization
