#pragma once
// Everything of the player that waits to be sent, asked of the lane in one go: the user's
// info, wallets and statistics, the daily-challenge days, game saves and months, the inventory,
// and the tournament statistics, results and rewards. What was changed offline, or whose write
// failed, then goes without waiting for the next save of its kind. A push that finds nothing
// dirty sends nothing; one that waits unstarted in the lane is joined, not repeated.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/IDailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/ITournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"

namespace Korvashane::Vesk::Sync {

class PendingPushes {
public:
    // The domain modules whose pushes run on the lane.
    PendingPushes(std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
                  std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule,
                  std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule>
                      dailyChallengesDomainModule,
                  std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule,
                  std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> tournamentsDomainModule);

    // Asks for every push of the user when the cloud is signed in as that user (nobody else's
    // documents could take them); none is awaited: each logs its own failure.
    void PushAllOf(const std::string& userId);

private:
    void PushTournamentsStatistics(const std::string& userId);

    std::shared_ptr<Core::Database::IDatabaseCoreModule> _databaseCoreModule;
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> _users;
    std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> _dailyChallenges;
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> _inventory;
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> _tournaments;
};

}  // namespace Korvashane::Vesk::Sync
