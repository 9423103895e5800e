#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcGamesSavesRepository final : public ILocalDcGamesSavesRepository {
public:
    LocalDcGamesSavesRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcGameSave>> mapper);

    void AddOrUpdateLocalDcGamesSaves(const std::vector<LocalDcGameSave>& gameSaves) override;
    void SetLocalDcGameSavesDirty(const std::string& userId, bool isDirty) override;
    std::optional<LocalDcGameSave> GetLocalDcGameSave(const std::string& userId,
                                                      std::int64_t dayTimestamp) override;
    std::vector<LocalDcGameSave> GetDirtyLocalDcGamesSaves(const std::string& userId) override;
    void ClearLocalDcGamesSavesDirty(const std::vector<LocalDcGameSave>& sent) override;
    void MarkAllLocalDcGamesSavesDirty(const std::string& userId,
                                       const ILocalDcGameSaveAuthenticator& authenticator) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcGameSave>> _mapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
