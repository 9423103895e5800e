#pragma once
// The catalog item a month of daily challenges rewards.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class DailyChallengesMonthConfiguration {
public:
    DailyChallengesMonthConfiguration() = default;
    DailyChallengesMonthConfiguration(std::int32_t monthId, std::string rewardCatalogItemId);
    // A month without its reward yet, as the authoring step makes it.
    explicit DailyChallengesMonthConfiguration(std::int32_t monthId) : _monthId(monthId) {}

    std::int32_t GetMonthId() const { return _monthId; }
    const std::string& GetRewardCatalogItemId() const { return _rewardCatalogItemId; }

    friend void to_json(nlohmann::ordered_json& json, const DailyChallengesMonthConfiguration& value);
    friend void from_json(const nlohmann::ordered_json& json, DailyChallengesMonthConfiguration& value);

private:
    std::int32_t _monthId{};
    std::string _rewardCatalogItemId;
};

}  // namespace Korvashane::Vesk::Features::Initialization
