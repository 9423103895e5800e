#pragma once
// Which statistic ranks a tournament's players, in which order, and how many places there are.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/SortingOrder.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentLeaderboard {
public:
    TournamentLeaderboard() = default;
    TournamentLeaderboard(std::string tournamentId, std::string gameId, std::string gamePropertyId,
                          Entities::SortingOrder sortingOrder, std::int32_t size);

    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    Entities::SortingOrder SortingOrder() const { return _sortingOrder; }
    std::int32_t Size() const { return _size; }

    // Compares the key only: TournamentId, GameId, GamePropertyId.
    bool operator==(const TournamentLeaderboard& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _tournamentId;
    std::string _gameId;
    std::string _gamePropertyId;
    Entities::SortingOrder _sortingOrder{};
    std::int32_t _size = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
