/*
 * Implements the users configuration asset: hashing its generator settings and converting the
 * asset to and from JSON.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/UsersConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

UsersConfigurationAsset::UsersConfigurationAsset(UsersAttributesGeneratorConfiguration usersAttributesGeneratorConfiguration, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _usersAttributesGeneratorConfiguration(std::move(usersAttributesGeneratorConfiguration)) {}

// Covers the three paths only, so editing the words inside a list while its path stays the same
// does not change this hash.
std::string UsersConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_usersAttributesGeneratorConfiguration); }

nlohmann::ordered_json UsersConfigurationAsset::ToJson() const {
    auto json = JsonHeader(TypeName);
    // The settings become a nested object through their own to_json.
    json["_usersAttributesGeneratorConfiguration"] = _usersAttributesGeneratorConfiguration;
    return json;
}

// Reads a single record where the tournaments asset reads a list, and carries over the stored hash
// as it stands.
UsersConfigurationAsset UsersConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    return UsersConfigurationAsset(AssetJson::ReadRecord<UsersAttributesGeneratorConfiguration>(json, "_usersAttributesGeneratorConfiguration"), AssetJson::ReadText(json, "_assetHash"));
}

}  // namespace Korvashane::Vesk::Features::Initialization
