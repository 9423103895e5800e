/*
 * Builds a leaderboard description from one row, translating the stored sorting order id through a
 * shared mapper and taking the other columns as they are.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentLeaderboardFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentLeaderboardFromCursorMapper::TournamentLeaderboardFromCursorMapper(
    std::shared_ptr<SortingOrderMapper> sortingOrderMapper)
    : _sortingOrderMapper(std::move(sortingOrderMapper)) {
    // Checked once here, so Map can use the mapper without testing it.
    if (!_sortingOrderMapper)
        throw Platform::ArgumentNullException("sortingOrderMapper");
}

Core::Entities::TournamentLeaderboard TournamentLeaderboardFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    // An exception from the sorting order mapper passes to the caller, and no leaderboard is
    // built.
    return Core::Entities::TournamentLeaderboard(
        cursor.GetString("TOURNAMENT_ID"), cursor.GetString("GAME_ID"), cursor.GetString("GAME_PROPERTY_ID"),
        _sortingOrderMapper->Map(cursor.GetString("TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID")),
        cursor.GetInt("SIZE"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
