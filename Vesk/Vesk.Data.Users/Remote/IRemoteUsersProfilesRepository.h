#pragma once
// The user documents of "vesk_users". Every write merges into the stored document; cloud
// failures fault the task.
#include <optional>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Users/Remote/GetRemoteUserGameProfileArgs.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfile.h"
#include "Vesk/Vesk.Data.Users/UserRawData.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class IRemoteUsersProfilesRepository {
public:
    virtual ~IRemoteUsersProfilesRepository() = default;
    // None when the user has no document.
    virtual Platform::Async::Task<std::optional<RemoteUserProfile>> GetRemoteUserProfile(
        const GetRemoteUserGameProfileArgs& args) = 0;
    // Fields, the created, updated and last-logged times, and the statistics.
    virtual Platform::Async::Task<> CreateRemoteUserProfile(
        const UserRawData& user,
        const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) = 0;
    // Fields, "is_deleted", the updated and last-logged times, and the statistics archived.
    virtual Platform::Async::Task<> DeleteRemoteUserProfile(
        const UserRawData& user,
        const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) = 0;
    // Name, avatar and country (those not empty) and the updated time.
    virtual Platform::Async::Task<> UpdateRemoteUserProfile(const UserRawData& user) = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
