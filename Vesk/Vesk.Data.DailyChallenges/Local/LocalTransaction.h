#pragma once
// The stores of this module run their writes through the static Run; other modules reach
// the same through ILocalTransaction, bound to the module's database.
#include <cstdint>
#include <functional>
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalTransaction final : public ILocalTransaction {
public:
    explicit LocalTransaction(std::shared_ptr<Core::Database::IDatabase> database);

    void Run(const std::function<void()>& writes) override;

    static void Run(Core::Database::IDatabase& database, const std::function<void()>& writes);
    // 1 or 0, as the tables store their flags.
    static std::int32_t Flag(bool value) { return value ? 1 : 0; }

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
