/*
 * Settles, value by value, what a season player entry should hold when this device's statistics
 * meet the ones already there. Statistics looks up each item's property definition, reads the
 * entry's value with that definition's type and hands both to Merge, which picks one by the update
 * method. Nothing is written here: the entry is only read, and the caller gets a new list in the
 * order of the items.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonEntryMerge.h"

#include <algorithm>

#include "Vesk/Vesk.Core.Cloud/Scheme/TournamentsSeasonsPlayersScheme.h"
#include "Vesk/Vesk.Core/Properties/DocumentValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueEditor.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonEntryMerge {

using Core::Entities::GamePropertyUpdateMethod;
using Core::Properties::PropertyValue;
using Core::Properties::PropertyValueEditor;

PropertyValue Merge(const PropertyValue& entry, const PropertyValue& device, GamePropertyUpdateMethod method) {
    // Comes before the switch so that Max and Min below receive two values of one type.
    if (entry.Type() != device.Type())
        return device;
    switch (method) {
        // Both sides are running totals of the same statistic, not increments, so Sum must not add
        // them: 12 in the entry and 9 on the device give 12, not 21.
        case GamePropertyUpdateMethod::Sum:
        case GamePropertyUpdateMethod::Max:
            return PropertyValueEditor::Max(entry, device);
        case GamePropertyUpdateMethod::Min:
            return PropertyValueEditor::Min(entry, device);
        case GamePropertyUpdateMethod::Last:
            // With 7 in the entry, a device value of 0 keeps 7, while a device value of 3 replaces
            // it although it is smaller.
            return device.IsZero() ? entry : device;
        case GamePropertyUpdateMethod::Ignore:
            break;
    }
    return device;
}

std::vector<Core::Entities::UserGameStatisticsItem> Statistics(
    const std::shared_ptr<Core::Cloud::IDocument>& entry, const std::vector<Core::Entities::UserGameStatisticsItem>& items,
    const std::vector<Core::Entities::GameProperty>& properties) {
    Core::Properties::DocumentValueDeserializer<Core::Cloud::IDocument> deserializer;
    std::vector<Core::Entities::UserGameStatisticsItem> merged;
    for (const auto& item : items) {
        const auto& value = item.GamePropertyValue();
        auto property = std::find_if(properties.begin(), properties.end(),
                                     [&](const auto& p) { return p.Id() == value.GamePropertyId(); });
        auto path = Core::Cloud::Scheme::TournamentsSeasonsPlayersScheme::GetGameStatisticsProperty(
            item.GameId(), value.GamePropertyId());
        // The order matters: the null test guards the HasValue call, and passing all three tests
        // is what allows the dereferences of entry and property further down.
        if (!entry || property == properties.end() || !entry->HasValue(path)) {
            merged.push_back(item);
            continue;
        }
        auto held = deserializer.Deserialize(*entry, path, property->Type());
        merged.emplace_back(item.UserId(), item.GameId(),
                            Core::Properties::GamePropertyValue(
                                value.GamePropertyId(), Merge(held, value.PropertyValue(), property->UpdateMethod())));
    }
    return merged;
}

bool HoldsJoin(const std::shared_ptr<Core::Cloud::IDocument>& entry) {
    // A missing "user_id" reads as the empty default, so it counts the same as an empty one.
    return entry && !entry->GetValue("user_id", "").empty() && entry->HasValue("joined_at");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonEntryMerge
