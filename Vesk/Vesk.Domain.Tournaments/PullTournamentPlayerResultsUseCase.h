/*
 * Declares the pull that brings a user's results from the cloud into the local store. The five
 * collaborators are shared, set once at construction and not replaced later; Execute reads from
 * the remote one and writes through the local ones.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerResultsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Stores the user's clean cloud results that the device does not hold (a stored result is
// never replaced), with a stub for each season not stored yet, in one transaction.
class PullTournamentPlayerResultsUseCase final : public IPullTournamentPlayerResultsUseCase {
public:
    // Throws ArgumentNullException naming the first null argument, so an existing object has all
    // five.
    PullTournamentPlayerResultsUseCase(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersResultsRepository> remoteResults,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
            resultAuthenticator);

    // Has no false answer: true means the read and the write went through, even if nothing new was
    // stored. A failure of either leaves through the task.
    Platform::Async::Task<bool> Execute(const PullTournamentPlayerResultsUseCaseArgs& args) override;

private:
    // Its transaction is meant to span the seasons and the results, so both repositories must
    // write to this database.
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> _seasons;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> _localResults;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersResultsRepository> _remoteResults;
    // Called only when tokens are asked for, yet required in any case.
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        _resultAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
