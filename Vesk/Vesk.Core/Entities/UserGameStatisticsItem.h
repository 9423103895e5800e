#pragma once
// One statistic of a user in a game.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"

namespace Korvashane::Vesk::Core::Entities {

class UserGameStatisticsItem {
public:
    UserGameStatisticsItem() = default;
    UserGameStatisticsItem(std::string userId, std::string gameId,
                           Properties::GamePropertyValue gamePropertyValue);

    const std::string& UserId() const { return _userId; }
    const std::string& GameId() const { return _gameId; }
    const Properties::GamePropertyValue& GamePropertyValue() const { return _gamePropertyValue; }

    // Compares the key only: UserId, GameId, GamePropertyValue.GamePropertyId.
    bool operator==(const UserGameStatisticsItem& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _gameId;
    Properties::GamePropertyValue _gamePropertyValue;
};

}  // namespace Korvashane::Vesk::Core::Entities
