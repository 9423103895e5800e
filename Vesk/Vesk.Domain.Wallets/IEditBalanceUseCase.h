#pragma once
// Changes one balance by a signed amount, never below 0; 0 when done.
#include <cstdint>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Wallets/EditBalanceUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Wallets {

class IEditBalanceUseCase : public Core::ICommand<std::int32_t, EditBalanceUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Wallets
