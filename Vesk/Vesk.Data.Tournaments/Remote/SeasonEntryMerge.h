#pragma once
// What a push writes into a season player entry, from the entry as its transaction read it: the
// statistics merged with the entry's (a value that only grows never goes down, a registration's
// zeros never replace a value), and whether the entry still lacks the player's join.
#include <memory>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonEntryMerge {

// Sum and Max: the greater, so a device that has not pulled lately never lowers them. Min: the
// smaller non-zero value. Last: this device's, unless it is still the zero a registration
// starts from. Values of another type than each other are not merged: this device's is written.
Core::Properties::PropertyValue Merge(const Core::Properties::PropertyValue& entry,
                                      const Core::Properties::PropertyValue& device,
                                      Core::Entities::GamePropertyUpdateMethod method);

// Each item merged with the entry's value of its game and property; an item of a property not
// among `properties`, or one the entry lacks (or no entry), is written as it is.
std::vector<Core::Entities::UserGameStatisticsItem> Statistics(
    const std::shared_ptr<Core::Cloud::IDocument>& entry, const std::vector<Core::Entities::UserGameStatisticsItem>& items,
    const std::vector<Core::Entities::GameProperty>& properties);

// Whether the entry names its player and the time the player joined.
bool HoldsJoin(const std::shared_ptr<Core::Cloud::IDocument>& entry);

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonEntryMerge
