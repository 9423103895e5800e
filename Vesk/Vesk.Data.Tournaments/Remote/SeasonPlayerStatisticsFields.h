#pragma once
// The "game_statistics" map of a season player document: game id, then game property id,
// then the value as the document serializer writes it.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Core/Properties/DocumentValue.h"
#include "Vesk/Vesk.Core/Properties/IPropertyValueSerializer.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonPlayerStatisticsFields {

using Serializer = Core::Properties::IPropertyValueSerializer<Core::Properties::DocumentValue>;

inline constexpr const char* GameStatistics = "game_statistics";

inline void Set(Core::Cloud::IDocumentDraft& draft, const Serializer& serializer,
                const std::vector<Core::Entities::UserGameStatisticsItem>& items) {
    for (const auto& item : items) {
        auto value = std::visit([](const auto& v) { return Platform::Cloud::Value(v); },
                                serializer.Serialize(item.GamePropertyValue().PropertyValue()));
        draft.SetValue(std::vector<std::string>{GameStatistics, item.GameId(),
                                                item.GamePropertyValue().GamePropertyId()},
                       std::move(value));
    }
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonPlayerStatisticsFields
