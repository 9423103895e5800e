/*
 * Declares a database-backed store of players' tournament results, where a single result is
 * addressed by user, tournament and season together. Reads hand out LocalTournamentPlayerResult
 * values, writes take whole vectors of them, and the dirty flag can be changed without passing a
 * new result. The repository shares ownership of the database but is the sole owner of its
 * mappers, so it cannot be copied.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentsPlayersResultsRepository final : public ILocalTournamentsPlayersResultsRepository {
public:
    LocalTournamentsPlayersResultsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper,
        std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper,
        std::unique_ptr<LocalTournamentPlayerResultFromCursorMapper> resultFromCursorMapper);

    // The optional lets a missing result be told apart from a stored one, so callers must test it
    // before reading the value.
    std::optional<LocalTournamentPlayerResult> GetLocalTournamentPlayerResult(
        const std::string& userId, const std::string& tournamentId, const std::string& seasonId) override;
    std::vector<LocalTournamentPlayerResult> GetLocalTournamentPlayerResults(const std::string& userId,
                                                                             bool isDirty) override;
    void AddOrIgnore(const std::vector<LocalTournamentPlayerResult>& results) override;
    void AddOrUpdate(const std::vector<LocalTournamentPlayerResult>& results) override;
    bool Contains(const std::string& userId, const std::string& tournamentId,
                  const std::string& seasonId) override;
    void SetDirty(const std::string& userId, bool isDirty) override;
    // Narrows the flag change to one tournament season of the user; the overload above takes the
    // user alone, so the number of arguments decides the scope.
    void SetDirty(const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
                  bool isDirty) override;
    void ClearDirty(const std::vector<LocalTournamentPlayerResult>& results) override;
    void MarkAllDirty(const std::string& userId, const ILocalTournamentPlayerResultAuthenticator& authenticator) override;

private:
    // The statement comes in as a plain C string, so it must be null-terminated and stay valid for
    // the whole call.
    void WriteBatch(const char* statement, const std::vector<LocalTournamentPlayerResult>& results);

    // Shared ownership keeps the database alive for at least as long as this repository.
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> _resultStateToEntryValueMapper;
    // Handed over by the module with the others; no operation needs it.
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> _seasonStateToEntryValueMapper;
    std::unique_ptr<LocalTournamentPlayerResultFromCursorMapper> _resultFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
