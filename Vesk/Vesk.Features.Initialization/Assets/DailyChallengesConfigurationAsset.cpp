/*
 * Reads, writes and hashes the list of month rows, and repairs its length on validation.
 * OnValidate changes the rows before handing over to the base class, so whatever the base derives
 * from them sees the final list.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/DailyChallengesConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

DailyChallengesConfigurationAsset::DailyChallengesConfigurationAsset(std::vector<DailyChallengesMonthConfiguration> months, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _months(std::move(months)) {}

std::string DailyChallengesConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_months); }

nlohmann::ordered_json DailyChallengesConfigurationAsset::ToJson() const {
    auto json = JsonHeader(TypeName);
    json["_months"] = _months;
    return json;
}

DailyChallengesConfigurationAsset DailyChallengesConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    return DailyChallengesConfigurationAsset(AssetJson::ReadList<DailyChallengesMonthConfiguration>(json, "_months"), AssetJson::ReadText(json, "_assetHash"));
}

void DailyChallengesConfigurationAsset::OnValidate() {
    // Month ids are calendar months, 1 to 12, as the readers of the month rows expect.
    if (_months.size() != static_cast<std::size_t>(MonthsTotal)) {
        _months.clear();
        for (std::int32_t monthId = 1; monthId <= MonthsTotal; ++monthId) _months.emplace_back(monthId);
    }
    ConfigurationAsset::OnValidate();
}

}  // namespace Korvashane::Vesk::Features::Initialization
