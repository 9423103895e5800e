#pragma once
// The reward item of each calendar month of daily challenges.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Assets/DailyChallengesMonthConfiguration.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class DailyChallengesConfigurationAsset final : public ConfigurationAsset {
public:
    static constexpr const char* TypeName = "DailyChallengesConfigurationAsset";
    static constexpr std::int32_t MonthsTotal = 12;

    DailyChallengesConfigurationAsset() = default;
    DailyChallengesConfigurationAsset(std::vector<DailyChallengesMonthConfiguration> months, std::string assetHash);

    const std::vector<DailyChallengesMonthConfiguration>& GetMonths() const { return _months; }

    std::string ComputeAssetHash() const override;
    // Keeps the month list at one entry per calendar month before the hash is refreshed.
    void OnValidate() override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static DailyChallengesConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    std::vector<DailyChallengesMonthConfiguration> _months;
};

}  // namespace Korvashane::Vesk::Features::Initialization

template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::DailyChallengesConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::DailyChallengesConfigurationAsset> {};
