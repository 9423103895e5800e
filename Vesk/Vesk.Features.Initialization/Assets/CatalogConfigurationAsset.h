/*
 * An asset that owns a list of catalog items and passes its hash text to the base class.
 * ResourceAssetTraits, specialized at the end, ties it to the loading code, which compares
 * TypeName with the "$type" of the resource and then calls FromJson.
 */
#pragma once
// The catalog of cosmetic items with their localized texts.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogItemConfiguration.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class CatalogConfigurationAsset final : public ConfigurationAsset {
public:
    // Must equal the "$type" in stored resources; after a rename here, TryLoad would answer none
    // for the existing ones.
    static constexpr const char* TypeName = "CatalogConfigurationAsset";

    CatalogConfigurationAsset() = default;
    CatalogConfigurationAsset(std::vector<CatalogItemConfiguration> items, std::string assetHash);

    const std::vector<CatalogItemConfiguration>& GetItems() const { return _items; }

    std::string ComputeAssetHash() const override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static CatalogConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    std::vector<CatalogItemConfiguration> _items;
};

}  // namespace Korvashane::Vesk::Features::Initialization

// Stands after the class because the base template reads T::TypeName and so needs the complete
// type.
template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::CatalogConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::CatalogConfigurationAsset> {};
