#pragma once
// Marks a user's clean rows dirty, all in one transaction, so that the next pushes send every
// one of them: what a new cloud account needs. A row whose token fails its check is not the
// player's and keeps the flag it has, so it is treated as it always is (left out of the
// pushes, repaired or replaced where its writers do so).
#include <functional>
#include <vector>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

namespace Korvashane::Vesk::Core::Database {

template <typename Row>
struct CleanRowsMarking {
    // The rows to look at: at least every clean row of the user. Runs inside the transaction.
    std::function<std::vector<Row>()> read;
    std::function<bool(const Row&)> isAuthentic;
    // Flags one row dirty, matched by its key and the token it was read with.
    std::function<void(IDatabase&, const Row&)> markDirty;
};

// A failure rolls the transaction back and is raised inside an AggregateException.
template <typename Row>
void MarkCleanRowsDirty(IDatabase& database, const CleanRowsMarking<Row>& marking) {
    MigrationSteps::RunInTransaction(database, [&](IDatabase& inTransaction) {
        for (const auto& row : marking.read()) {
            if (!row.IsDirty() && marking.isAuthentic(row))
                marking.markDirty(inTransaction, row);
        }
    });
}

}  // namespace Korvashane::Vesk::Core::Database
