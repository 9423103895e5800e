/*
 * Declares the database-backed store of tournament seasons. Seasons are written in batches and
 * read one at a time by season id.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// Keeps no season in memory; Contains and GetTournamentSeason both ask the database.
class TournamentsSeasonsRepository final : public ITournamentsSeasonsRepository {
public:
    // Throws ArgumentNullException if any argument is null.
    TournamentsSeasonsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<TournamentSeasonFromCursorMapper> seasonFromCursorMapper,
        std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper,
        std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper);

    // Use this when the passed seasons are newer than the stored ones, since it overwrites them.
    void AddOrUpdate(const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) override;
    // Use this to fill gaps without disturbing stored seasons.
    void AddOrIgnore(const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) override;
    // The season at seasonIndex itself is not completed.
    void CompleteAllSeasonsInTournament(const std::string& tournamentId, std::int32_t seasonIndex) override;
    // Returns nullopt for an unknown id.
    std::optional<Core::Entities::TournamentSeason> GetTournamentSeason(const std::string& seasonId) override;
    bool Contains(const std::string& seasonId) override;

private:
    // The statement must take the eight season values in the order ID, index, tournament, state,
    // announce, start, end, group offset.
    void WriteBatch(const char* statement,
                    const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons);

    // Shared, so it stays alive while this repository does.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Needed only for reading whole seasons.
    std::unique_ptr<TournamentSeasonFromCursorMapper> _seasonFromCursorMapper;
    // Turns a season's state into the id written by WriteBatch.
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> _seasonStateToEntryValueMapper;
    // Handed over by the module with the others; no operation needs it.
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> _resultStateToEntryValueMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
