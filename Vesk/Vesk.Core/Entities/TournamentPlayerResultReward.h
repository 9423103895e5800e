#pragma once
// A player's season result with the reward it brought, when there is one.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerResultReward {
public:
    TournamentPlayerResultReward() = default;
    TournamentPlayerResultReward(Entities::TournamentPlayerResult result,
                                 std::optional<Entities::TournamentPlayerReward> reward);

    const Entities::TournamentPlayerResult& Result() const { return _result; }
    const std::optional<Entities::TournamentPlayerReward>& Reward() const { return _reward; }

    std::string ToString() const;

private:
    Entities::TournamentPlayerResult _result;
    std::optional<Entities::TournamentPlayerReward> _reward;
};

}  // namespace Korvashane::Vesk::Core::Entities
