/*
 * Declares the cloud repository that adds or updates a user's game statistics, working through a
 * storage and two commands that fill a document draft.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserGameStatisticsDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersGamesStatisticsRepository.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUsersGamesStatisticsRepository final : public IRemoteUsersGamesStatisticsRepository {
public:
    // A null argument is refused with ArgumentNullException, so the methods use the members
    // unchecked.
    RemoteUsersGamesStatisticsRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
        std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> fillOutUserCommand,
        std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> fillOutStatisticsCommand);

    Platform::Async::Task<> AddOrUpdateUserGameStatistics(
        const std::string& userId,
        const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) override;

private:
    // The storage may have other owners, while the two commands belong to this repository alone,
    // which makes it non-copyable.
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> _fillOutUserCommand;
    std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> _fillOutStatisticsCommand;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
