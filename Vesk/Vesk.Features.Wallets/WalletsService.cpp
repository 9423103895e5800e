#include "Vesk/Vesk.Features.Wallets/WalletsService.h"

namespace Korvashane::Vesk::Features::Wallets {

WalletsService::WalletsService(std::shared_ptr<Data::Client::IClientGateway> clientGateway,
                               std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
                               std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> remoteWalletsRepository,
                               std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> pushUserWalletsUseCase,
                               std::shared_ptr<Domain::Wallets::IEditBalanceUseCase> editBalanceUseCase)
    : _clientGateway(std::move(clientGateway)),
      _localWalletsRepository(std::move(localWalletsRepository)),
      _remoteWalletsRepository(std::move(remoteWalletsRepository)),
      _pushUserWalletsUseCase(std::move(pushUserWalletsUseCase)),
      _editBalanceUseCase(std::move(editBalanceUseCase)) {}

}  // namespace Korvashane::Vesk::Features::Wallets
