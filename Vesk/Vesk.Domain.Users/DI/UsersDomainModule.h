#pragma once
// The users use cases, made anew for each request over the single repositories of the
// data modules. The wallets push is built by the wallets layer; the composition root hands
// its provider in here so that the sign-in finds every users use case in one module.
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"

namespace Korvashane::Vesk::Domain::Users::DI {

class UsersDomainModule final : public IUsersDomainModule {
public:
    // Without a wallets push provider, asking for the wallets push raises
    // InvalidOperationException.
    UsersDomainModule(std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
                      std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> localUsersDataModule,
                      std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> remoteUsersDataModule,
                      UseCaseProvider<IPushUserWalletsUseCase> pushUserWalletsUseCaseProvider = nullptr);

    UseCaseProvider<IApplyGameStatisticsToUserUseCase> GetApplyClientGameStatisticsUseCaseProvider()
        override {
        return _applyProvider;
    }
    UseCaseProvider<IPushUserWalletsUseCase> GetPushClientWalletsUseCaseProvider() override {
        return _pushWalletsProvider;
    }
    UseCaseProvider<IPushUserGameStatisticsUseCase> GetPushClientGameStatisticsUseCaseProvider() override {
        return _pushStatisticsProvider;
    }
    UseCaseProvider<ISaveRemoteUserGameProfileUseCase> GetSaveRemoteUserGameProfileUseCaseProvider()
        override {
        return _saveProvider;
    }
    UseCaseProvider<IPullUserGameProfileUseCase> GetPullUserGameProfileUseCaseProvider() override {
        return _pullProvider;
    }
    UseCaseProvider<IGetRemoteUserGameProfileUseCase> GetGetRemoteUserGameProfileUseCaseProvider() override {
        return _getRemoteProvider;
    }
    UseCaseProvider<IPushUserInfoUseCase> GetPushUserInfoUseCaseProvider() override {
        return _pushUserInfoProvider;
    }
    UseCaseProvider<IDeleteRemoteClientGameProfileUseCase> GetDeleteRemoteClientGameProfileUseCaseProvider()
        override {
        return _deleteProvider;
    }

private:
    UseCaseProvider<IApplyGameStatisticsToUserUseCase> _applyProvider;
    UseCaseProvider<IPushUserWalletsUseCase> _pushWalletsProvider;
    UseCaseProvider<IPushUserGameStatisticsUseCase> _pushStatisticsProvider;
    UseCaseProvider<ISaveRemoteUserGameProfileUseCase> _saveProvider;
    UseCaseProvider<IPullUserGameProfileUseCase> _pullProvider;
    UseCaseProvider<IGetRemoteUserGameProfileUseCase> _getRemoteProvider;
    UseCaseProvider<IPushUserInfoUseCase> _pushUserInfoProvider;
    UseCaseProvider<IDeleteRemoteClientGameProfileUseCase> _deleteProvider;
};

}  // namespace Korvashane::Vesk::Domain::Users::DI
