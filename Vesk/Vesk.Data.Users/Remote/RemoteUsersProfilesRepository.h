/*
 * Declares the cloud repository for whole user profiles, covering the user's fields and their game
 * statistics. Writes go through the two draft commands and the storage, while reads go through the
 * storage and the profile mapper.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserGameStatisticsDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfileFromDocumentMapper.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUsersProfilesRepository final : public IRemoteUsersProfilesRepository {
public:
    // Throws ArgumentNullException for the first null argument, so a constructed repository has
    // all four collaborators.
    RemoteUsersProfilesRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
        std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> fillOutUserCommand,
        std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> fillOutStatisticsCommand,
        std::unique_ptr<RemoteUserProfileFromDocumentMapper> remoteUserProfileMapper);

    // A document whose "id" names another user is not this user's profile: it is skipped
    // with a warning and read as none.
    Platform::Async::Task<std::optional<RemoteUserProfile>> GetRemoteUserProfile(
        const GetRemoteUserGameProfileArgs& args) override;
    // The user and the statistics go out in the same document write, so there is no separate call
    // for the statistics.
    Platform::Async::Task<> CreateRemoteUserProfile(
        const UserRawData& user,
        const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) override;
    // Takes the statistics as well as the user because the deletion mark is written through both
    // draft commands.
    Platform::Async::Task<> DeleteRemoteUserProfile(
        const UserRawData& user,
        const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) override;
    // Has no statistics parameter: it writes the id, name, avatar and country and raises the
    // updated-at flag.
    Platform::Async::Task<> UpdateRemoteUserProfile(const UserRawData& user) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> _fillOutUserCommand;
    std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> _fillOutStatisticsCommand;
    std::unique_ptr<RemoteUserProfileFromDocumentMapper> _remoteUserProfileMapper;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
