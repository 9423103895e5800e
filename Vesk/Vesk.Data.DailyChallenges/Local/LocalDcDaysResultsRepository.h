#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcDaysResultsRepository final : public ILocalDcDaysResultsRepository {
public:
    LocalDcDaysResultsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcDayResult>> mapper);

    void AddOrUpdateLocalDcDaysResults(const std::vector<LocalDcDayResult>& results) override;
    void SetLocalDcDayResultDirty(const std::string& userId, bool isDirty) override;
    std::vector<LocalDcDayResult> GetDirtyLocalDcDaysResults(const std::string& userId) override;
    std::vector<LocalDcDayResult> GetLocalDcDaysResults(const std::string& userId, std::int64_t startDate,
                                                        std::int64_t endDate) override;
    std::optional<LocalDcDayResult> GetLocalDcDayResult(const std::string& userId,
                                                        std::int64_t dayTimestamp) override;
    Core::Entities::DcDaysProgress GetDcDaysProgress(const std::string& userId, std::int64_t startDate,
                                                     std::int64_t endDate) override;
    void ClearLocalDcDaysResultsDirty(const std::vector<LocalDcDayResult>& sent) override;
    void ReplaceLocalDcDayResult(const LocalDcDayResult& result, const std::string& storedToken) override;
    void MarkAllLocalDcDaysResultsDirty(const std::string& userId,
                                        const ILocalDcDayResultAuthenticator& authenticator) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcDayResult>> _mapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
