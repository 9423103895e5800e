#pragma once
// The saved games of DAILY_CHALLENGES_GAMES_SAVES, at most one per user and day, each next to
// its day row. Tokens are not verified here. A save the database refuses (no day row, a game
// id missing from the games table) is simply not stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSave.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcGamesSavesRepository {
public:
    virtual ~ILocalDcGamesSavesRepository() = default;
    // One transaction; a stored save of the day is always replaced, only its creation time
    // stays. A failure rolls back and raises AggregateException holding it.
    virtual void AddOrUpdateLocalDcGamesSaves(const std::vector<LocalDcGameSave>& gameSaves) = 0;
    // Every save of the user.
    virtual void SetLocalDcGameSavesDirty(const std::string& userId, bool isDirty) = 0;
    virtual std::optional<LocalDcGameSave> GetLocalDcGameSave(const std::string& userId,
                                                              std::int64_t dayTimestamp) = 0;
    virtual std::vector<LocalDcGameSave> GetDirtyLocalDcGamesSaves(const std::string& userId) = 0;
    // After the cloud acknowledged their write: clears the flag of each given save that still
    // holds the token it was sent with, in one transaction; a save replaced since stays dirty.
    virtual void ClearLocalDcGamesSavesDirty(const std::vector<LocalDcGameSave>& sent) = 0;
    // Every clean save of the user whose token verifies, in one transaction; a save that fails
    // its check keeps its flag.
    virtual void MarkAllLocalDcGamesSavesDirty(const std::string& userId,
                                               const ILocalDcGameSaveAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
