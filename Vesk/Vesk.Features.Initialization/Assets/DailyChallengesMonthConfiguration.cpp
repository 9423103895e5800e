/*
 * Converts a month row to a JSON record and back, with the month as a number and the reward as the
 * text id of an item.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/DailyChallengesMonthConfiguration.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

DailyChallengesMonthConfiguration::DailyChallengesMonthConfiguration(std::int32_t monthId, std::string rewardCatalogItemId)
    : _monthId(monthId), _rewardCatalogItemId(std::move(rewardCatalogItemId)) {}

void to_json(nlohmann::ordered_json& json, const DailyChallengesMonthConfiguration& value) {
    json = nlohmann::ordered_json::object();
    json["_monthId"] = value._monthId;
    json["_rewardCatalogItemId"] = value._rewardCatalogItemId;
}

void from_json(const nlohmann::ordered_json& json, DailyChallengesMonthConfiguration& value) {
    // Accepts a 32-bit integer, so 3000000000 throws, and so does the text "3".
    value._monthId = AssetJson::ReadInt32(json, "_monthId");
    value._rewardCatalogItemId = AssetJson::ReadText(json, "_rewardCatalogItemId");
}

}  // namespace Korvashane::Vesk::Features::Initialization
