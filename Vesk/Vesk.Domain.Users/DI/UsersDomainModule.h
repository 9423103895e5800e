#pragma once
// The users use cases, made anew for each request over the single repositories of the
// data modules.
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/ILocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/IRemoteWalletsDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"

namespace Korvashane::Vesk::Domain::Users::DI {

class UsersDomainModule final : public IUsersDomainModule {
public:
    UsersDomainModule(const std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule>& localGamesDataModule,
                      const std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule>& localUsersDataModule,
                      const std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule>& remoteUsersDataModule,
                      const std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule>& localWalletsDataModule,
                      const std::shared_ptr<Data::Wallets::Remote::DI::IRemoteWalletsDataModule>& remoteWalletsDataModule);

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
    UseCaseProvider<IMarkUserRecordsDirtyUseCase> GetMarkUserProfileDirtyUseCaseProvider() override {
        return _markDirtyProvider;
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
    UseCaseProvider<IMarkUserRecordsDirtyUseCase> _markDirtyProvider;
};

}  // namespace Korvashane::Vesk::Domain::Users::DI
