/*
 * Saves a user's game statistics to the cloud in a single document write. One draft passes through
 * two commands, the first for the user fields and the second for the statistics, and is sent only
 * after both have run.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUsersGamesStatisticsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UserCollectionPath.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUsersGamesStatisticsRepository::RemoteUsersGamesStatisticsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
    std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> fillOutUserCommand,
    std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> fillOutStatisticsCommand)
    : _cloudStorage(std::move(cloudStorage)),
      _fillOutUserCommand(std::move(fillOutUserCommand)),
      _fillOutStatisticsCommand(std::move(fillOutStatisticsCommand)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOutUserCommand)
        throw Platform::ArgumentNullException("fillOutUserCommand");
    if (!_fillOutStatisticsCommand)
        throw Platform::ArgumentNullException("fillOutStatisticsCommand");
}

Platform::Async::Task<> RemoteUsersGamesStatisticsRepository::AddOrUpdateUserGameStatistics(
    const std::string& userId, const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) {
    auto draft =
        _cloudStorage->CreateDocumentDraft(Core::Cloud::Scheme::UserCollectionPath::UsersCollection, userId);
    // Only the id and the updated-at flag are set, since this call receives no name, avatar or
    // country.
    FillOutRemoteUserDocumentDraftCommandArgs::Builder builder(draft, userId);
    builder.SetInvalidateUpdatedAt(true);
    _fillOutUserCommand->Execute(builder.Build());
    // The draft pointer is shared, so these statistics land beside the user fields filled above.
    // The false flag is also what profile creation passes; deletion passes true.
    _fillOutStatisticsCommand->Execute({draft, gameStatistics, false});
    co_await _cloudStorage->WriteDocument(draft);
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
