/*
 * Reads the months catalog through one shared join, either whole or filtered by month id, and
 * leaves the building of each entity to the injected mapper. The methods keep no results, so each
 * call queries the database again.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthsRepositorty.h"

#include <fmt/format.h>

#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

namespace {
// Left without a semicolon because one caller closes it and the other adds a WHERE clause first.
// The inner join drops a month whose reward item has no catalog row.
const std::string kSelectMonths =
    "SELECT DAILY_CHALLENGES_MONTHS.ID,DAILY_CHALLENGES_MONTHS.REWARD_CATALOG_ITEM_ID,CATALOG_ITEMS.CLASS,"
    "CATALOG_ITEMS.FAMILY,CATALOG_ITEMS.PATH FROM DAILY_CHALLENGES_MONTHS INNER JOIN CATALOG_ITEMS   ON "
    "CATALOG_ITEMS.ID = REWARD_CATALOG_ITEM_ID";
}  // namespace

DcMonthsRepositorty::DcMonthsRepositorty(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, Core::Entities::DcMonth>> mapper)
    : _database(std::move(database)), _mapper(std::move(mapper)) {
    // The checks look at the members, since the parameters have already been moved from at this
    // point.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_mapper)
        throw Platform::ArgumentNullException("mapper");
}

std::vector<Core::Entities::DcMonth> DcMonthsRepositorty::GetDcMonths() {
    return _database->Fetch(kSelectMonths + ";", *_mapper);
}

Core::Entities::DcMonth DcMonthsRepositorty::GetDcMonth(std::int32_t monthId) {
    // The id is bound as given, with no range check before the query: if 13 has no row, the result
    // is empty and the error reads "No daily-challenge month 13!".
    auto rows = _database->Fetch(kSelectMonths + " WHERE DAILY_CHALLENGES_MONTHS.ID = ?;", *_mapper, monthId);
    if (rows.empty())
        throw Platform::ArgumentOutOfRangeException(fmt::format("No daily-challenge month {0}!", monthId));
    return rows.front();
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
