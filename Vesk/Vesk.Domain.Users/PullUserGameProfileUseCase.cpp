#include "Vesk/Vesk.Domain.Users/PullUserGameProfileUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Users {

PullUserGameProfileUseCase::PullUserGameProfileUseCase(
    std::shared_ptr<IGetRemoteUserGameProfileUseCase> getRemoteUserGameProfileUseCase,
    std::shared_ptr<ISaveRemoteUserGameProfileUseCase> saveRemoteUserGameProfileUseCase)
    : _getRemoteUserGameProfileUseCase(std::move(getRemoteUserGameProfileUseCase)),
      _saveRemoteUserGameProfileUseCase(std::move(saveRemoteUserGameProfileUseCase)) {
    if (!_getRemoteUserGameProfileUseCase)
        throw Platform::ArgumentNullException("getRemoteUserGameProfileUseCase");
    if (!_saveRemoteUserGameProfileUseCase)
        throw Platform::ArgumentNullException("saveRemoteUserGameProfileUseCase");
}

Platform::Async::Task<std::int32_t> PullUserGameProfileUseCase::Execute(
    const PullUserGameProfileUseCaseArgs& args) {
    auto userId = args.UserId();
    bool encryptWithToken = args.EncryptWithToken();
    auto profile = co_await _getRemoteUserGameProfileUseCase->Execute(UserIdArgument(userId));
    if (!profile)
        co_return 0;
    if (profile->RemoteUser().User().Id() != userId) {
        Core::VLog::LogWarning("Pull user profile: the cloud profile names another user; it is not saved.");
        co_return 0;
    }
    _saveRemoteUserGameProfileUseCase->Execute(
        SaveRemoteUserGameProfileUseCaseArgs(*profile, encryptWithToken));
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::Users
