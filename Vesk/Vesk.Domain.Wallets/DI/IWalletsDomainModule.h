#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Domain.Wallets/IEditBalanceUseCase.h"

namespace Korvashane::Vesk::Domain::Wallets::DI {

class IWalletsDomainModule {
public:
    virtual ~IWalletsDomainModule() = default;
    // A new balance edit on every request.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IEditBalanceUseCase>>> GetEditBalanceUseCaseProvider() = 0;
};

}  // namespace Korvashane::Vesk::Domain::Wallets::DI
