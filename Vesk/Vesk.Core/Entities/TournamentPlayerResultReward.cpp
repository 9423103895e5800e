#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultReward.h"

#include <fmt/format.h>
#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerResultReward::TournamentPlayerResultReward(
    Entities::TournamentPlayerResult result, std::optional<Entities::TournamentPlayerReward> reward)
    : _result(std::move(result)), _reward(std::move(reward)) {}

std::string TournamentPlayerResultReward::ToString() const {
    return fmt::format("Result: {0};\nReward: '{1}', {2}", _result.ToString(),
                       EntityText::Of(_reward.has_value()), EntityText::Of(_reward));
}

}  // namespace Korvashane::Vesk::Core::Entities
