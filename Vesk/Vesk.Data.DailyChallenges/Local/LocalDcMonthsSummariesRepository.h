/*
 * Declares the store that joins month results with their rewards and manages the dirty flags of
 * both. It creates no rows; those come from the separate month result and reward stores, which use
 * the same tables.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsSummariesRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthsSummariesRepository final : public ILocalDcMonthsSummariesRepository {
public:
    LocalDcMonthsSummariesRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcMonthSummary>> mapper);

    // Gives nullopt when the month has no result row.
    std::optional<LocalDcMonthSummary> GetLocalDcMonthSummary(const std::string& userId,
                                                              std::int64_t monthTimestamp) override;
    std::vector<LocalDcMonthSummary> GetLocalDcMonthsSummaries(const std::string& userId) override;
    // Applies to the user's rows without any check, unlike the two methods below, which test each
    // row first.
    void SetLocalDcMonthSummariesDirty(const std::string& userId, bool isDirty) override;
    // An empty list changes nothing.
    void ClearLocalDcMonthSummariesDirty(const std::vector<LocalDcMonthSummary>& sent) override;
    // The authenticators are borrowed for the duration of the call and not kept.
    void MarkAllLocalDcMonthSummariesDirty(const std::string& userId,
                                           const ILocalDcMonthResultAuthenticator& monthAuthenticator,
                                           const ILocalDcUserMonthRewardAuthenticator& rewardAuthenticator) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Builds the month result and, where present, its reward from one joined row.
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcMonthSummary>> _mapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
