/*
 * Declares the repository of players' season entries and their dirty flags.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentsPlayersRepository final : public ILocalTournamentsPlayersRepository {
public:
    explicit LocalTournamentsPlayersRepository(std::shared_ptr<Core::Database::IDatabase> database);

    // A stored row wins over the player passed in.
    void AddOrIgnoreLocalTournamentPlayer(const RawLocalTournamentPlayer& player) override;
    // The player passed in wins over a stored row.
    void AddOrUpdateLocalTournamentPlayer(const LocalTournamentPlayer& player) override;
    // Contains and IsDirty take the user id last, SetDirty takes it first; a swap would still
    // compile.
    bool Contains(const std::string& tournamentId, const std::string& seasonId,
                  const std::string& userId) override;
    bool IsDirty(const std::string& tournamentId, const std::string& seasonId,
                 const std::string& userId) override;
    void SetDirty(const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
                  bool isDirty) override;
    // Takes effect only while the stored join time equals the player's.
    void ClearDirty(const LocalTournamentPlayer& player) override;
    void MarkAllDirty(const std::string& userId) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
