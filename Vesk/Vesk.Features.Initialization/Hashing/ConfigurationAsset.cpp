/*
 * Refreshes an asset's stored hash from its current content and starts the JSON form of the asset.
 */
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

void ConfigurationAsset::OnValidate() {
    auto hash = ComputeAssetHash();
    if (hash != _assetHash) _assetHash = std::move(hash);
}

nlohmann::ordered_json ConfigurationAsset::JsonHeader(const char* typeName) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // ordered_json keeps insertion order, so these two keys stay ahead of fields added later.
    json["$type"] = typeName;
    json["_assetHash"] = _assetHash;
    return json;
}

}  // namespace Korvashane::Vesk::Features::Initialization
