#pragma once
// The base of the configuration assets: each carries the hash of its content as it was when
// the asset was last validated by its authoring step. The game never recomputes it; the
// imports compare the stored hash with the one they recorded last.
#include <nlohmann/json.hpp>

#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class ConfigurationAsset {
public:
    virtual ~ConfigurationAsset() = default;

    const std::string& AssetHash() const { return _assetHash; }

    // The hash of the asset's current content.
    virtual std::string ComputeAssetHash() const = 0;
    // The authoring step's validation: refreshes the stored hash when the content changed.
    virtual void OnValidate();

    // The asset as its resource file holds it ("$type", "_assetHash", then its fields).
    virtual nlohmann::ordered_json ToJson() const = 0;

protected:
    ConfigurationAsset() = default;
    explicit ConfigurationAsset(std::string assetHash) : _assetHash(std::move(assetHash)) {}
    nlohmann::ordered_json JsonHeader(const char* typeName) const;

    std::string _assetHash;
};

}  // namespace Korvashane::Vesk::Features::Initialization
