/*
 * Writes, completes and looks up tournament seasons. The two Add methods differ only in their SQL
 * and share WriteBatch, which binds the values, so both statements must keep the same eight
 * placeholders in the same order. Season states are stored as ids: the mapper supplies them for
 * whole seasons, while completion uses the scheme's CompletedId directly.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsSeasonsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsSeasonsStatesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentsSeasonsRepository::TournamentsSeasonsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<TournamentSeasonFromCursorMapper> seasonFromCursorMapper,
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper,
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper)
    : _database(std::move(database)),
      _seasonFromCursorMapper(std::move(seasonFromCursorMapper)),
      _seasonStateToEntryValueMapper(std::move(seasonStateToEntryValueMapper)),
      _resultStateToEntryValueMapper(std::move(resultStateToEntryValueMapper)) {
    // The members are checked because the constructor parameters are empty after the moves.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_seasonFromCursorMapper)
        throw Platform::ArgumentNullException("seasonFromCursorMapper");
    if (!_seasonStateToEntryValueMapper)
        throw Platform::ArgumentNullException("seasonStateToEntryValueMapper");
    if (!_resultStateToEntryValueMapper)
        throw Platform::ArgumentNullException("resultStateToEntryValueMapper");
}

// Existing seasons take all the new values. If an id occurs twice in the list, the later entry
// wins.
void TournamentsSeasonsRepository::AddOrUpdate(
    const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) {
    WriteBatch(
        "INSERT INTO TOURNAMENTS_SEASONS(ID, SEASON_INDEX, TOURNAMENT_ID, TOURNAMENT_SEASON_STATE_ID, "
        "ANNOUNCE_DATE, "
        "START_DATE, END_DATE, GROUP_TIME_OFFSET) VALUES (?,?,?,?,?,?,?,?) ON CONFLICT (ID) DO UPDATE SET "
        "SEASON_INDEX "
        "= excluded.SEASON_INDEX,TOURNAMENT_ID = excluded.TOURNAMENT_ID,TOURNAMENT_SEASON_STATE_ID = "
        "excluded.TOURNAMENT_SEASON_STATE_ID,ANNOUNCE_DATE = excluded.ANNOUNCE_DATE,START_DATE = "
        "excluded.START_DATE,END_DATE = excluded.END_DATE,GROUP_TIME_OFFSET = excluded.GROUP_TIME_OFFSET;",
        tournamentSeasons);
}

// Seasons already stored stay untouched, including their state. If an id occurs twice in the list,
// the first entry wins.
void TournamentsSeasonsRepository::AddOrIgnore(
    const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) {
    // In SQLite, OR IGNORE skips a row on any uniqueness, NOT NULL or CHECK conflict, not just on
    // a known ID, and it does so without an error.
    WriteBatch(
        "INSERT OR IGNORE INTO TOURNAMENTS_SEASONS(ID, SEASON_INDEX, TOURNAMENT_ID, "
        "TOURNAMENT_SEASON_STATE_ID, "
        "ANNOUNCE_DATE, START_DATE, END_DATE, GROUP_TIME_OFFSET) VALUES (?,?,?,?,?,?,?,?);",
        tournamentSeasons);
}

// Completes only the seasons before seasonIndex: with 5, seasons up to 4 are completed, while 5
// and later keep their state.
void TournamentsSeasonsRepository::CompleteAllSeasonsInTournament(const std::string& tournamentId,
                                                                  std::int32_t seasonIndex) {
    using Ids = Core::Database::Scheme::TournamentsSeasonsStatesScheme::Ids;
    // CompletedId is bound twice, as the new state and as the filter that leaves already completed
    // rows out of the update.
    _database->Execute(
        "UPDATE TOURNAMENTS_SEASONS SET TOURNAMENT_SEASON_STATE_ID = ? WHERE TOURNAMENT_ID = ? AND "
        "SEASON_INDEX < ? "
        "AND TOURNAMENT_SEASON_STATE_ID != ?;",
        Ids::CompletedId, tournamentId, seasonIndex, Ids::CompletedId);
}

// ID is the conflict key of the upsert and so unique, which means at most one row comes back.
std::optional<Core::Entities::TournamentSeason> TournamentsSeasonsRepository::GetTournamentSeason(
    const std::string& seasonId) {
    // SELECT * hands the mapper the table's own column names, so renaming a column affects this
    // read as well.
    auto rows = _database->Fetch("SELECT * FROM TOURNAMENTS_SEASONS WHERE ID = ?", *_seasonFromCursorMapper,
                                 seasonId);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// Cheaper than GetTournamentSeason when only existence matters, as it reads a single column and
// builds no season.
bool TournamentsSeasonsRepository::Contains(const std::string& seasonId) {
    // Fetch needs some mapper; the ids it reads are dropped and only the row count matters.
    Core::Database::ColumnValueMapper<std::string> idColumn("ID");
    return !_database->Fetch("SELECT ID FROM TOURNAMENTS_SEASONS WHERE ID = ?;", idColumn, seasonId).empty();
}

// The argument order here must match the column lists in both Add methods. An empty list executes
// no statement.
void TournamentsSeasonsRepository::WriteBatch(
    const char* statement, const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) {
    // The whole list goes into one RunInTransaction call instead of one per season. The lambda
    // writes through the database it is handed and captures by reference, so it must run before
    // this method returns.
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        for (const auto& season : tournamentSeasons)
            database.Execute(statement, season.Id(), season.Index(), season.TournamentId(),
                             _seasonStateToEntryValueMapper->Map(season.State()), season.AnnounceDate(),
                             season.StartDate(), season.EndDate(), season.GroupTimeOffset());
    });
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
