#include "Vesk/Vesk.Domain.Users/PushUserInfoUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Users/UseCaseFailures.h"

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
    auto userId = args.UserId();
    bool flagCleared = false;
    std::exception_ptr failure;
    try {
        auto localUser = _localUsersRepository->GetLocalUser(userId);
        if (!localUser)
            throw Platform::InvalidOperationException("Local user is empty!");
        if (!localUser->IsDirty())
            co_return 0;
        const auto& user = localUser->User();
        Data::Users::UserRawData rawData(user.Id(), user.Name(), user.Avatar(), user.Country());
        _localUsersRepository->SetLocalUserDirty(userId, false);
        flagCleared = true;
        co_await _remoteUsersProfilesRepository->UpdateRemoteUserProfile(rawData);
        co_return 0;
    } catch (...) {
        failure = std::current_exception();
    }
    if (flagCleared) {
        try {
            _localUsersRepository->SetLocalUserDirty(userId, true);
        } catch (...) {
            Core::VLog::LogError(std::current_exception());
        }
    }
    Core::VLog::LogWarning(fmt::format("Push user profile error: {0};", UseCaseFailures::Describe(failure)));
    co_return -1;
}

}  // namespace Korvashane::Vesk::Domain::Users
