#pragma once
// The edited wallet is stored dirty with a fresh token and waits for the next wallet push.
// A row whose token fails counts as balance 0. Refused, with the row unchanged: no wallet
// of that currency (ArgumentException), spending more than the balance
// (NotEnoughBalanceException), a result beyond 64 bits or a delta whose magnitude has none
// (ArgumentOutOfRangeException).
#include <memory>

#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Domain.Wallets/IEditBalanceUseCase.h"

namespace Korvashane::Vesk::Domain::Wallets {

class EditBalanceUseCase final : public IEditBalanceUseCase {
public:
    EditBalanceUseCase(
        std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
        std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> localWalletAuthenticator);

    std::int32_t Execute(const EditBalanceUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> _localWalletsRepository;
    std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> _localWalletAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Wallets
