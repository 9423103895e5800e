#pragma once
// Runs a pull's writes as one (nested) transaction. Any failure rolls the whole outermost
// transaction back and leaves as AggregateException holding that one failure.
#include <functional>

#include "Vesk/Vesk.Core.Database/IDatabase.h"

namespace Korvashane::Vesk::Domain::Tournaments::TournamentsTransaction {

void Run(Core::Database::IDatabase& database, const std::function<void()>& writes);

}  // namespace Korvashane::Vesk::Domain::Tournaments::TournamentsTransaction
