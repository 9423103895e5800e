/*
 * Reads, creates, updates and deletes user profiles kept as one cloud document per user id. The
 * writing methods follow one path: create a draft, put the user's fields and flags on a builder,
 * let the commands fill the draft, then send it with a single WriteDocument. Reading queries the
 * document by id, checks whose it is and hands it to the profile mapper.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUsersProfilesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UserCollectionPath.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Data::Users::Remote {

namespace {
constexpr const char* kUsers = Core::Cloud::Scheme::UserCollectionPath::UsersCollection;

// Starts the builder that create, delete and update share, so the three pass the same id, name,
// avatar and country, and each caller then adds its own flags. The draft comes in by value: the
// move empties only the parameter, and the caller keeps its pointer for the write.
FillOutRemoteUserDocumentDraftCommandArgs::Builder UserFields(
    std::shared_ptr<Core::Cloud::IDocumentDraft> draft, const UserRawData& user) {
    FillOutRemoteUserDocumentDraftCommandArgs::Builder builder(std::move(draft), user.Id());
    builder.SetUserName(user.Name()).SetUserAvatar(user.Avatar()).SetUserCountry(user.Country());
    return builder;
}
}  // namespace

RemoteUsersProfilesRepository::RemoteUsersProfilesRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
    std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> fillOutUserCommand,
    std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> fillOutStatisticsCommand,
    std::unique_ptr<RemoteUserProfileFromDocumentMapper> remoteUserProfileMapper)
    : _cloudStorage(std::move(cloudStorage)),
      _fillOutUserCommand(std::move(fillOutUserCommand)),
      _fillOutStatisticsCommand(std::move(fillOutStatisticsCommand)),
      _remoteUserProfileMapper(std::move(remoteUserProfileMapper)) {
    // The members are tested rather than the parameters, which have been moved from by now.
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOutUserCommand)
        throw Platform::ArgumentNullException("fillOutUserCommand");
    if (!_fillOutStatisticsCommand)
        throw Platform::ArgumentNullException("fillOutStatisticsCommand");
    if (!_remoteUserProfileMapper)
        throw Platform::ArgumentNullException("remoteUserProfileMapper");
}

Platform::Async::Task<std::optional<RemoteUserProfile>> RemoteUsersProfilesRepository::GetRemoteUserProfile(
    const GetRemoteUserGameProfileArgs& args) {
    // The arguments are copied: the caller's record need not outlive the read.
    auto userId = args.UserId();
    auto gameTypes = args.GameTypes();
    auto gameProperties = args.GameProperties();
    // No document under this id is an ordinary outcome: it gives nullopt with no warning, unlike
    // the mismatch below.
    auto document = co_await _cloudStorage->CreateQuery(kUsers)->DocumentQuery(userId)->Execute();
    if (!document)
        co_return std::nullopt;
    auto ownerId = document->GetValue("id", "");
    // A profile is trusted for its own user only: one that names nobody or someone else is
    // never saved under this user.
    if (ownerId != userId) {
        // The warning gives the requested id but not the foreign one. Asking for "u1" and finding
        // "u2" logs "another user" and returns nullopt.
        Core::VLog::LogWarning("User document '" + userId + "' names " +
                               (ownerId.empty() ? std::string("no user") : std::string("another user")) +
                               "; it is skipped.");
        co_return std::nullopt;
    }
    // The braces fill the arguments struct by position, so properties must come before game types.
    // Both lists are local copies and can be moved.
    co_return _remoteUserProfileMapper->Map({document, std::move(gameProperties), std::move(gameTypes)});
}

Platform::Async::Task<> RemoteUsersProfilesRepository::CreateRemoteUserProfile(
    const UserRawData& user, const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) {
    auto draft = _cloudStorage->CreateDocumentDraft(kUsers, user.Id());
    auto builder = UserFields(draft, user);
    // Creation is the one write that raises the created-at flag; update raises only updated-at.
    builder.SetInvalidateCreatedAt(true).SetInvalidateUpdatedAt(true).SetInvalidateLastLoggedAt(true);
    _fillOutUserCommand->Execute(builder.Build());
    _fillOutStatisticsCommand->Execute({draft, gameStatistics, false});
    co_await _cloudStorage->WriteDocument(draft);
}

Platform::Async::Task<> RemoteUsersProfilesRepository::DeleteRemoteUserProfile(
    const UserRawData& user, const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) {
    auto draft = _cloudStorage->CreateDocumentDraft(kUsers, user.Id());
    auto builder = UserFields(draft, user);
    // Deletion is a write too: the draft is marked as deleted and sent like the others, and the
    // created-at flag is left alone.
    builder.SetIsDeleted(true).SetInvalidateUpdatedAt(true).SetInvalidateLastLoggedAt(true);
    _fillOutUserCommand->Execute(builder.Build());
    // The flag is true here and false on creation, so it must change together with SetIsDeleted
    // above.
    _fillOutStatisticsCommand->Execute({draft, gameStatistics, true});
    co_await _cloudStorage->WriteDocument(draft);
}

// Sends the user fields alone. The statistics command is not run, so the draft carries no
// statistics from this call.
Platform::Async::Task<> RemoteUsersProfilesRepository::UpdateRemoteUserProfile(const UserRawData& user) {
    auto draft = _cloudStorage->CreateDocumentDraft(kUsers, user.Id());
    auto builder = UserFields(draft, user);
    builder.SetInvalidateUpdatedAt(true);
    _fillOutUserCommand->Execute(builder.Build());
    co_await _cloudStorage->WriteDocument(draft);
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
