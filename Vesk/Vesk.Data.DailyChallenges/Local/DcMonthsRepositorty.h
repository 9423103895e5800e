/*
 * Declares the database-backed reader of the months catalog, which needs both a database and a row
 * mapper before it can answer.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/IDcMonthsRepositorty.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class DcMonthsRepositorty final : public IDcMonthsRepositorty {
public:
    DcMonthsRepositorty(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::IMapper<Core::Database::ICursor, Core::Entities::DcMonth>> mapper);

    std::vector<Core::Entities::DcMonth> GetDcMonths() override;
    Core::Entities::DcMonth GetDcMonth(std::int32_t monthId) override;

private:
    // Shared ownership keeps the connection object alive for as long as this repository exists.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Owned by this repository alone and passed by reference to each fetch.
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, Core::Entities::DcMonth>> _mapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
