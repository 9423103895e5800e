#include "Vesk/Vesk.Domain.Users/DI/UsersDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain.Users/ApplyGameStatisticsToUserUseCase.h"
#include "Vesk/Vesk.Domain.Users/DeleteRemoteClientGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/GetRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/MarkUserProfileDirtyUseCase.h"
#include "Vesk/Vesk.Domain.Users/PullUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/PushUserGameStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Users/PushUserInfoUseCase.h"
#include "Vesk/Vesk.Domain.Users/PushUserWalletsUseCase.h"
#include "Vesk/Vesk.Domain.Users/SaveRemoteUserGameProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Users::DI {

namespace {
template <typename T>
UseCaseProvider<T> PerRequest(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::Provider<std::shared_ptr<T>>>(std::move(create));
}
}  // namespace

UsersDomainModule::UsersDomainModule(
    const std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule>& localGamesDataModule,
    const std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule>& localUsersDataModule,
    const std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule>& remoteUsersDataModule,
    const std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule>& localWalletsDataModule,
    const std::shared_ptr<Data::Wallets::Remote::DI::IRemoteWalletsDataModule>& remoteWalletsDataModule) {
    if (!localGamesDataModule)
        throw Platform::ArgumentNullException("localGamesDataModule");
    if (!localUsersDataModule)
        throw Platform::ArgumentNullException("localUsersDataModule");
    if (!remoteUsersDataModule)
        throw Platform::ArgumentNullException("remoteUsersDataModule");
    if (!localWalletsDataModule)
        throw Platform::ArgumentNullException("localWalletsDataModule");
    if (!remoteWalletsDataModule)
        throw Platform::ArgumentNullException("remoteWalletsDataModule");
    const auto& games = localGamesDataModule;
    const auto& local = localUsersDataModule;
    const auto& remote = remoteUsersDataModule;
    const auto& localWallets = localWalletsDataModule;
    const auto& remoteWallets = remoteWalletsDataModule;

    _applyProvider = PerRequest<IApplyGameStatisticsToUserUseCase>([games, local] {
        return std::make_shared<ApplyGameStatisticsToUserUseCase>(
            games->GetGamesPropertiesRepositoryProvider()->Provide(),
            local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
            local->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide());
    });
    _pushWalletsProvider = PerRequest<IPushUserWalletsUseCase>([localWallets, remoteWallets] {
        return std::make_shared<PushUserWalletsUseCase>(
            localWallets->GetLocalWalletsRepositoryProvider()->Provide(),
            remoteWallets->GetRemoteWalletsRepositoryProvider()->Provide(),
            localWallets->GetLocalWalletAuthenticatorProvider()->Provide());
    });
    _pushStatisticsProvider = PerRequest<IPushUserGameStatisticsUseCase>([local, remote] {
        return std::make_shared<PushUserGameStatisticsUseCase>(
            local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
            remote->GetRemoteUserGameStatisticsRepository()->Provide(),
            local->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide());
    });
    _saveProvider = PerRequest<ISaveRemoteUserGameProfileUseCase>([local] {
        return std::make_shared<SaveRemoteUserGameProfileUseCase>(
            local->GetLocalUsersRepositoryProvider()->Provide(),
            local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
            local->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide());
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
            remote->GetRemoteUsersGamesProfilesRepository()->Provide(),
            local->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide());
    });
    _pushUserInfoProvider = PerRequest<IPushUserInfoUseCase>([local, remote] {
        return std::make_shared<PushUserInfoUseCase>(
            local->GetLocalUsersRepositoryProvider()->Provide(),
            remote->GetRemoteUsersGamesProfilesRepository()->Provide());
    });
    _markDirtyProvider = PerRequest<IMarkUserRecordsDirtyUseCase>([local, localWallets] {
        return std::make_shared<MarkUserProfileDirtyUseCase>(
            UserProfileStores{local->GetLocalUsersRepositoryProvider()->Provide(),
                              local->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
                              localWallets->GetLocalWalletsRepositoryProvider()->Provide(),
                              local->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide(),
                              localWallets->GetLocalWalletAuthenticatorProvider()->Provide()});
    });
}

}  // namespace Korvashane::Vesk::Domain::Users::DI
