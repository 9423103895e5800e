/*
 * Bundles the configured tournaments into one asset that can be loaded by the generic resource
 * asset code and compared by hash. Loading goes through FromJson, which builds the nested
 * tournament values, and ToJson is the way back.
 */
#pragma once
// The tournaments with their details, texts, leaderboards and rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentConfiguration.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class TournamentsConfigurationAsset final : public ConfigurationAsset {
public:
    // Goes into the JSON header that ToJson writes, so renaming it changes the written files.
    static constexpr const char* TypeName = "TournamentsConfigurationAsset";

    TournamentsConfigurationAsset() = default;
    TournamentsConfigurationAsset(std::vector<TournamentConfiguration> tournaments, std::string assetHash);

    // Returns the asset's own list by reference; copy it if it must outlive the asset.
    const std::vector<TournamentConfiguration>& GetTournaments() const { return _tournaments; }

    std::string ComputeAssetHash() const override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static TournamentsConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    std::vector<TournamentConfiguration> _tournaments;
};

}  // namespace Korvashane::Vesk::Features::Initialization

// Takes all its behavior from ConfigurationAssetTraits, and must be declared before the traits are
// first used with this type.
template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::TournamentsConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::TournamentsConfigurationAsset> {};
