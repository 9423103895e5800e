/*
 * Reads, writes and hashes a plain list of game texts. No row type is involved, so the list needs
 * no conversion functions of its own.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/GamesConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

GamesConfigurationAsset::GamesConfigurationAsset(std::vector<std::string> games, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _games(std::move(games)) {}

std::string GamesConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_games); }

nlohmann::ordered_json GamesConfigurationAsset::ToJson() const {
    auto json = JsonHeader(TypeName);
    json["_games"] = _games;
    return json;
}

GamesConfigurationAsset GamesConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    // For std::string, ReadList takes its text branch: a number or a record among the entries
    // throws, while an empty list passes.
    return GamesConfigurationAsset(AssetJson::ReadList<std::string>(json, "_games"), AssetJson::ReadText(json, "_assetHash"));
}

}  // namespace Korvashane::Vesk::Features::Initialization
