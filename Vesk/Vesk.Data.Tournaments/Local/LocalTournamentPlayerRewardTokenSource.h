#pragma once
// The guarded fields of a reward row: tournament, season, game, property, reward type number
// (catalog item 1, currency 2), catalog item id, currency id and amount, joined by "-", an
// absent id written as the empty text. Part of the stored format. Neither the user, the place
// nor the received time is guarded.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerRewardTokenSource {
public:
    LocalTournamentPlayerRewardTokenSource(std::string tournamentId, std::string tournamentSeasonId,
                                           std::string gameId, std::string gamePropertyId,
                                           Core::Entities::RewardType rewardType,
                                           std::optional<std::string> catalogItemId,
                                           std::optional<std::string> currencyId, std::int32_t amount);

    // A type other than catalog item or currency raises NotImplementedException.
    static std::int32_t ConvertRewardTypeToInt(Core::Entities::RewardType rewardType);

    bool operator==(const LocalTournamentPlayerRewardTokenSource& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::string _gameId;
    std::string _gamePropertyId;
    Core::Entities::RewardType _rewardType;
    std::optional<std::string> _catalogItemId;
    std::optional<std::string> _currencyId;
    std::int32_t _amount;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
