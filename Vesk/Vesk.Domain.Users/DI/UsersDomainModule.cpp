#include "Vesk/Vesk.Domain.Users/DI/UsersDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain.Users/ApplyGameStatisticsToUserUseCase.h"
#include "Vesk/Vesk.Domain.Users/DeleteRemoteClientGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/GetRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/PullUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/PushUserGameStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Users/PushUserInfoUseCase.h"
#include "Vesk/Vesk.Domain.Users/SaveRemoteUserGameProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Users::DI {

namespace {
template <typename T>
UseCaseProvider<T> PerRequest(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::Provider<std::shared_ptr<T>>>(std::move(create));
}
}  // namespace

UsersDomainModule::UsersDomainModule(
    std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
    std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> localUsersDataModule,
    std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> remoteUsersDataModule,
    UseCaseProvider<IPushUserWalletsUseCase> pushUserWalletsUseCaseProvider) {
    if (!localGamesDataModule)
        throw Platform::ArgumentNullException("localGamesDataModule");
    if (!localUsersDataModule)
        throw Platform::ArgumentNullException("localUsersDataModule");
    if (!remoteUsersDataModule)
        throw Platform::ArgumentNullException("remoteUsersDataModule");
    auto games = localGamesDataModule;
    auto local = localUsersDataModule;
    auto remote = remoteUsersDataModule;

    _applyProvider = PerRequest<IApplyGameStatisticsToUserUseCase>([games, local] {
        return std::make_shared<ApplyGameStatisticsToUserUseCase>(
            games->GetGamesPropertiesRepositoryProvider()->Provide(),
            local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide());
    });
    _pushWalletsProvider = PerRequest<IPushUserWalletsUseCase>([pushUserWalletsUseCaseProvider] {
        if (!pushUserWalletsUseCaseProvider)
            throw Platform::InvalidOperationException("The wallets push is not configured!");
        return pushUserWalletsUseCaseProvider->Provide();
    });
    _pushStatisticsProvider = PerRequest<IPushUserGameStatisticsUseCase>([local, remote] {
        return std::make_shared<PushUserGameStatisticsUseCase>(
            local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
            remote->GetRemoteUserGameStatisticsRepository()->Provide());
    });
    _saveProvider = PerRequest<ISaveRemoteUserGameProfileUseCase>([local] {
        return std::make_shared<SaveRemoteUserGameProfileUseCase>(
            local->GetLocalUsersRepositoryProvider()->Provide(),
            local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide());
    });
    _getRemoteProvider = PerRequest<IGetRemoteUserGameProfileUseCase>([games, remote] {
        return std::make_shared<GetRemoteUserGameProfileUseCase>(
            games->GetGamesRepositoryProvider()->Provide(),
            games->GetGamesPropertiesRepositoryProvider()->Provide(),
            remote->GetRemoteUsersGamesProfilesRepository()->Provide());
    });
    auto getRemote = _getRemoteProvider;
    auto save = _saveProvider;
    _pullProvider = PerRequest<IPullUserGameProfileUseCase>([getRemote, save] {
        return std::make_shared<PullUserGameProfileUseCase>(getRemote->Provide(), save->Provide());
    });
    _deleteProvider = PerRequest<IDeleteRemoteClientGameProfileUseCase>([local, remote] {
        return std::make_shared<DeleteRemoteClientGameProfileUseCase>(
            local->GetLocalUsersProfilesRepositoryProvider()->Provide(),
            remote->GetRemoteUsersGamesProfilesRepository()->Provide());
    });
    _pushUserInfoProvider = PerRequest<IPushUserInfoUseCase>([local, remote] {
        return std::make_shared<PushUserInfoUseCase>(
            local->GetLocalUsersRepositoryProvider()->Provide(),
            remote->GetRemoteUsersGamesProfilesRepository()->Provide());
    });
}

}  // namespace Korvashane::Vesk::Domain::Users::DI
