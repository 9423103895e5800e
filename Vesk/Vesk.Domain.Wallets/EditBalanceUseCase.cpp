/*
 * Applies a signed amount to one locally stored wallet and stores the result with a new token,
 * marked dirty. Execute works on the balance it trusts, checks the amount against it, and writes
 * only after the last check has passed, so an exception from a check leaves the row alone.
 */
#include "Vesk/Vesk.Domain.Wallets/EditBalanceUseCase.h"

#include <algorithm>
#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Entities/NotEnoughBalanceException.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Wallets {

using Data::Wallets::Local::LocalWallet;

EditBalanceUseCase::EditBalanceUseCase(
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
    std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> localWalletAuthenticator)
    : _localWalletsRepository(std::move(localWalletsRepository)),
      _localWalletAuthenticator(std::move(localWalletAuthenticator)) {
    if (!_localWalletsRepository) throw Platform::ArgumentNullException("localWalletsRepository");
    if (!_localWalletAuthenticator)
        throw Platform::ArgumentNullException("localWalletAuthenticator");
}

std::int32_t EditBalanceUseCase::Execute(const EditBalanceUseCaseArgs& args) {
    auto localWallet = _localWalletsRepository->GetLocalWallet(args.ClientId(), args.CurrencyId());
    if (!localWallet)
        throw Platform::ArgumentException("There are not wallet with currency id " + args.CurrencyId() + "!");

    std::int64_t balance = localWallet->Wallet().Balance();
    // The check comes before the arithmetic so that a balance with a failing token cannot be
    // spent: a stored 500 counts as 0, and a delta of -1 is then refused while +20 gives 20.
    if (!_localWalletAuthenticator->IsAuthentic(*localWallet)) {
        Core::VLog::LogWarning("Edit balance warning: '" + localWallet->ToString() + "' is not authentic!");
        balance = 0;
    }

    const std::int64_t delta = args.Delta();
    // The smallest 64-bit value has no magnitude to compare with a balance.
    if (delta == std::numeric_limits<std::int64_t>::min())
        throw Platform::ArgumentOutOfRangeException("Delta is out of range: " + std::to_string(delta));
    // With balance 30 a delta of -30 passes and leaves 0, while -31 throws. Negating is defined
    // here because the smallest value was refused above.
    if (delta < 0 && -delta > balance) throw Core::Entities::NotEnoughBalanceException(balance, delta);
    std::int64_t sum = 0;
    // The builtin reports overflow instead of running into undefined signed arithmetic.
    if (__builtin_add_overflow(balance, delta, &sum))
        throw Platform::ArgumentOutOfRangeException("Balance " + std::to_string(balance) + " with delta " +
                                                    std::to_string(delta) + " is out of range");

    // After the check above a spend cannot end below 0; the clamp matters for a negative stored
    // balance, where -5 with a delta of 3 gives -2 and is stored as 0.
    Core::Entities::Wallet wallet(args.ClientId(), localWallet->Wallet().CurrencyId(), std::max<std::int64_t>(0, sum));
    auto token = _localWalletAuthenticator->CreateToken(wallet);
    _localWalletsRepository->UpdateLocalWallets({LocalWallet(std::move(wallet), std::move(token), true)});
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Wallets
