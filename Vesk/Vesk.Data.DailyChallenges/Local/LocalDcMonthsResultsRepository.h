/*
 * Declares the database store of month results, which turns rows into objects with one mapper and
 * states into stored ids with another. Writing takes whole results, while marking dirty touches an
 * existing row in place.
 */
#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthsResultsRepository final : public ILocalDcMonthsResultsRepository {
public:
    LocalDcMonthsResultsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcMonthResult>> mapper,
        std::unique_ptr<Core::IMapper<Core::Entities::DcMonthState, std::string>> stateMapper);

    // The whole list is written or none of it; a failure arrives as the AggregateException of
    // LocalTransaction.
    void AddOrUpdateDcMonthResult(const std::vector<LocalDcMonthResult>& results) override;
    // Gives nullopt when the user has no row for exactly this month timestamp.
    std::optional<LocalDcMonthResult> GetLocalDcMonthResult(const std::string& userId,
                                                            std::int64_t monthTimestamp) override;
    void MarkLocalDcMonthResultDirty(const std::string& userId, std::int64_t monthTimestamp) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Used for reading only; _stateMapper serves the write direction.
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcMonthResult>> _mapper;
    std::unique_ptr<Core::IMapper<Core::Entities::DcMonthState, std::string>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
