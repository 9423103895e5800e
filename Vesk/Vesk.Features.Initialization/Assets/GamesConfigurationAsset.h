/*
 * Holds the list of game ids as one configuration asset, with the asset hash handed to it at
 * construction and the operations to compute a hash, write JSON and read JSON back. The trait
 * specialization at the end ties the type to the generic resource asset code.
 */
#pragma once
// The ids of the games.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class GamesConfigurationAsset final : public ConfigurationAsset {
public:
    static constexpr const char* TypeName = "GamesConfigurationAsset";

    GamesConfigurationAsset() = default;
    GamesConfigurationAsset(std::vector<std::string> games, std::string assetHash);

    // The reference points into this asset and lasts only as long as it does; a default-built
    // asset gives an empty list.
    const std::vector<std::string>& GetGames() const { return _games; }

    std::string ComputeAssetHash() const override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static GamesConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    std::vector<std::string> _games;
};

}  // namespace Korvashane::Vesk::Features::Initialization

// Must be seen before ResourceAssetTraits is first used for this type in a source file, so it
// stays in the header beside the class.
template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::GamesConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::GamesConfigurationAsset> {};
