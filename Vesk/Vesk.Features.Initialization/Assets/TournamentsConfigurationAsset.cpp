/*
 * Implements the asset that holds all configured tournaments: computing its hash and converting it
 * to and from JSON.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentsConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentsConfigurationAsset::TournamentsConfigurationAsset(std::vector<TournamentConfiguration> tournaments, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _tournaments(std::move(tournaments)) {}

// Hashes the tournaments now held and leaves out the hash passed to the constructor, so the two
// can be compared.
std::string TournamentsConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_tournaments); }

nlohmann::ordered_json TournamentsConfigurationAsset::ToJson() const {
    // Starting from the header puts its keys ahead of the tournament list.
    auto json = JsonHeader(TypeName);
    json["_tournaments"] = _tournaments;
    return json;
}

// Keeps the hash text found in the JSON instead of computing one from the list just read.
TournamentsConfigurationAsset TournamentsConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    return TournamentsConfigurationAsset(AssetJson::ReadList<TournamentConfiguration>(json, "_tournaments"), AssetJson::ReadText(json, "_assetHash"));
}

}  // namespace Korvashane::Vesk::Features::Initialization
