#pragma once
// Raised (inside the AggregateException of the batch) when the database refuses a reward row,
// for example one naming a catalog item or currency this device does not hold. The batch is
// rolled back, so every group it named keeps its stored rows.
#include "Vesk/Vesk.Core.Database/DatabaseException.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class RewardGroupRefusedException : public Core::Database::DatabaseException {
public:
    RewardGroupRefusedException()
        : DatabaseException(
              "A tournament reward row was refused by the database; its group keeps its stored rows.") {}
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
