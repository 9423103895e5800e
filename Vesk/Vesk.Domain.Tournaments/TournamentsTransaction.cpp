/*
 * Hands the writes to the shared transaction runner.
 */
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

namespace Korvashane::Vesk::Domain::Tournaments::TournamentsTransaction {

void Run(Core::Database::IDatabase& database, const std::function<void()>& writes) {
    // The callback's database argument is left unused, as the writes reach their repositories
    // through their own captures.
    Core::Database::MigrationSteps::RunInTransaction(database, [&](Core::Database::IDatabase&) { writes(); });
}

}  // namespace Korvashane::Vesk::Domain::Tournaments::TournamentsTransaction
