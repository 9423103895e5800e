#pragma once
// Holds what the wallets feature works with; nothing calls it yet.
#include <memory>

#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Data.Wallets/Remote/IRemoteWalletsRepository.h"
#include "Vesk/Vesk.Domain.Users/IPushUserWalletsUseCase.h"
#include "Vesk/Vesk.Domain.Wallets/IEditBalanceUseCase.h"
#include "Vesk/Vesk.Features.Wallets/IWalletsService.h"

namespace Korvashane::Vesk::Features::Wallets {

class WalletsService final : public IWalletsService {
public:
    WalletsService(std::shared_ptr<Data::Client::IClientGateway> clientGateway,
                   std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
                   std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> remoteWalletsRepository,
                   std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> pushUserWalletsUseCase,
                   std::shared_ptr<Domain::Wallets::IEditBalanceUseCase> editBalanceUseCase);

private:
    std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> _localWalletsRepository;
    std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> _remoteWalletsRepository;
    std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> _pushUserWalletsUseCase;
    std::shared_ptr<Domain::Wallets::IEditBalanceUseCase> _editBalanceUseCase;
};

}  // namespace Korvashane::Vesk::Features::Wallets
