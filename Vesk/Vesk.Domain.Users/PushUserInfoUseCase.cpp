/*
 * Sends one user's name, avatar and country to the cloud when the local row is dirty. Execute only
 * puts the steps together; the shared dirty-rows push runs them in the order read, collect, write,
 * clear and turns a failure into a logged warning and -1.
 */
#include "Vesk/Vesk.Domain.Users/PushUserInfoUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Users/UseCaseFailures.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::Users {

PushUserInfoUseCase::PushUserInfoUseCase(
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsersRepository,
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository)
    : _localUsersRepository(std::move(localUsersRepository)),
      _remoteUsersProfilesRepository(std::move(remoteUsersProfilesRepository)) {
    if (!_localUsersRepository)
        throw Platform::ArgumentNullException("localUsersRepository");
    if (!_remoteUsersProfilesRepository)
        throw Platform::ArgumentNullException("remoteUsersProfilesRepository");
}

Platform::Async::Task<std::int32_t> PushUserInfoUseCase::Execute(const UserIdArgument& args) {
    // Copies for the lambdas, which capture them by value and so hold neither `this` nor `args`: a
    // push that nobody awaits can outlive both.
    auto userId = args.UserId();
    auto local = _localUsersRepository;
    auto remote = _remoteUsersProfilesRepository;
    using Data::Users::Local::LocalUser;
    return RunDirtyRowsPushAnswering<LocalUser, Data::Users::UserRawData>({
        [=] {
            auto localUser = local->GetLocalUser(userId);
            // Thrown inside the push, so the caller gets -1 and a warning in the log, not an
            // exception.
            if (!localUser)
                throw Platform::InvalidOperationException("Local user is empty!");
            return std::vector<LocalUser>{*localUser};
        },
        [](const LocalUser& row) -> std::optional<Data::Users::UserRawData> {
            if (!row.IsDirty())
                return std::nullopt;
            const auto& user = row.User();
            return Data::Users::UserRawData(user.Id(), user.Name(), user.Avatar(), user.Country());
        },
        [=](std::vector<Data::Users::UserRawData> users) -> Platform::Async::Task<> {
            // Index 0 is enough: one row is read, and the write runs only if that row gave a
            // record.
            co_await remote->UpdateRemoteUserProfile(users.at(0));
        },
        [=](const std::vector<LocalUser>& rows) { local->ClearLocalUserDirty(rows.at(0)); },
        // A clean user is no news: nothing is logged.
        "",
        [](std::exception_ptr failure) {
            Core::VLog::LogWarning(fmt::format("Push user profile error: {0};", UseCaseFailures::Describe(failure)));
        },
    });
}

}  // namespace Korvashane::Vesk::Domain::Users
