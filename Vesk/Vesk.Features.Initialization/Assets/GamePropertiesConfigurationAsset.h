/*
 * An asset that owns the property rows, with its hash text kept in the base class. The traits
 * specialization at the end connects it to the resource loading code, where a matching type name
 * leads to FromJson.
 */
#pragma once
// The game statistics the games keep.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertyConfiguration.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class GamePropertiesConfigurationAsset final : public ConfigurationAsset {
public:
    static constexpr const char* TypeName = "GamePropertiesConfigurationAsset";

    GamePropertiesConfigurationAsset() = default;
    GamePropertiesConfigurationAsset(std::vector<GamePropertyConfiguration> gameProperties, std::string assetHash);

    // Refers to the asset's own vector; copy it if it has to outlive the asset.
    const std::vector<GamePropertyConfiguration>& GetGameProperties() const { return _gameProperties; }

    // Computes a fresh value from the current rows and, being const, does not store it in this
    // object.
    std::string ComputeAssetHash() const override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static GamePropertiesConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    std::vector<GamePropertyConfiguration> _gameProperties;
};

}  // namespace Korvashane::Vesk::Features::Initialization

template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::GamePropertiesConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::GamePropertiesConfigurationAsset> {};
