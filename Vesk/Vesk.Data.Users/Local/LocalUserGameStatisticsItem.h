#pragma once
// A USERS_GAMES_STATISTICS row: the statistic, its integrity token and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUserGameStatisticsItem {
public:
    LocalUserGameStatisticsItem() = default;
    LocalUserGameStatisticsItem(Core::Entities::UserGameStatisticsItem statisticsItem, std::string token,
                                bool isDirty);

    const Core::Entities::UserGameStatisticsItem& StatisticsItem() const { return _statisticsItem; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    // Compares the key only: user id, game id, game property id.
    bool operator==(const LocalUserGameStatisticsItem& other) const {
        return _statisticsItem == other._statisticsItem;
    }
    std::int32_t GetHashCode() const;
    // "'{statistics item}', '{is dirty}'": tokens never reach the log.
    std::string ToString() const;

private:
    Core::Entities::UserGameStatisticsItem _statisticsItem;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
