/*
 * Bundles the stores and authenticators that the marking of a user's tournament rows works on, and
 * declares the use case that owns the bundle. A caller fills the bundle freely; it is checked
 * once, on construction of the use case.
 */
#pragma once
// The user's tournament rows in every season (the player rows with the join, the statistics,
// results and rewards), marked to be pushed (see IMarkUserRecordsDirtyUseCase).
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// A bundle left at its defaults holds eight null pointers and is refused by the constructor below.
struct TournamentsRecordsStores {
    // Must be the database the four repositories write to: a transaction on another one would not
    // cover them.
    std::shared_ptr<Core::Database::IDatabase> database;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> statistics;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> results;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> rewards;
    // Statistics, results and rewards each have an authenticator of their own kind; the player
    // rows are marked without one.
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator> resultAuthenticator;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator> rewardAuthenticator;
};

class MarkTournamentsRecordsDirtyUseCase final : public IMarkUserRecordsDirtyUseCase {
public:
    // Takes the bundle by value, so later changes to the caller's copy have no effect here.
    explicit MarkTournamentsRecordsDirtyUseCase(TournamentsRecordsStores stores);

    std::int32_t Execute(const UserIdArgument& args) override;

private:
    TournamentsRecordsStores _stores;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
