/*
 * Declares the database-backed lookup of single tournaments and of their localized details, with
 * one cursor mapper for each kind of entity.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentInfoFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// Final, and stateless apart from the collaborators set in the constructor.
class TournamentsRepository final : public ITournamentsRepository {
public:
    // Throws ArgumentNullException for a null argument, so the methods use the members without
    // checking them.
    TournamentsRepository(std::shared_ptr<Core::Database::IDatabase> database,
                          std::unique_ptr<TournamentFromCursorMapper> tournamentFromCursorMapper,
                          std::unique_ptr<TournamentInfoFromCursorMapper> tournamentInfoFromCursorMapper);

    // Returns nullopt when no tournament has this id.
    std::optional<Core::Entities::Tournament> GetTournament(const std::string& tournamentId) override;
    // Returns nullopt also when the tournament exists but has no text in this language.
    std::optional<Core::Entities::TournamentInfo> GetTournamentInfo(const std::string& tournamentId,
                                                                    const std::string& language) override;

private:
    // Shared ownership keeps the database alive while this repository exists.
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<TournamentFromCursorMapper> _tournamentFromCursorMapper;
    std::unique_ptr<TournamentInfoFromCursorMapper> _tournamentInfoFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
