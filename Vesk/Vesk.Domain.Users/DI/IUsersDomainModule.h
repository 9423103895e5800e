#pragma once
// Every provider makes a new use case on each request.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Domain.Users/IApplyGameStatisticsToUserUseCase.h"
#include "Vesk/Vesk.Domain.Users/IDeleteRemoteClientGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/IGetRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPullUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserGameStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserInfoUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserWalletsUseCase.h"
#include "Vesk/Vesk.Domain.Users/ISaveRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::Users::DI {

template <typename T>
using UseCaseProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

class IUsersDomainModule {
public:
    virtual ~IUsersDomainModule() = default;
    virtual UseCaseProvider<IApplyGameStatisticsToUserUseCase>
    GetApplyClientGameStatisticsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushUserWalletsUseCase> GetPushClientWalletsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushUserGameStatisticsUseCase> GetPushClientGameStatisticsUseCaseProvider() = 0;
    virtual UseCaseProvider<ISaveRemoteUserGameProfileUseCase>
    GetSaveRemoteUserGameProfileUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullUserGameProfileUseCase> GetPullUserGameProfileUseCaseProvider() = 0;
    virtual UseCaseProvider<IGetRemoteUserGameProfileUseCase>
    GetGetRemoteUserGameProfileUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushUserInfoUseCase> GetPushUserInfoUseCaseProvider() = 0;
    virtual UseCaseProvider<IDeleteRemoteClientGameProfileUseCase>
    GetDeleteRemoteClientGameProfileUseCaseProvider() = 0;
    // Marks the user row, game statistics and wallets to be pushed.
    virtual UseCaseProvider<IMarkUserRecordsDirtyUseCase> GetMarkUserProfileDirtyUseCaseProvider() = 0;
};

}  // namespace Korvashane::Vesk::Domain::Users::DI
