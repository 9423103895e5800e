/*
 * Carries the client, the currency and the signed amount of one balance edit to the use case; the
 * values are fixed at construction and not checked here, so the use case does the range checks.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Domain::Wallets {

class EditBalanceUseCaseArgs {
public:
    // `delta` is negative to spend.
    EditBalanceUseCaseArgs(std::string clientId, std::string currencyId, std::int64_t delta)
        : _clientId(std::move(clientId)), _currencyId(std::move(currencyId)), _delta(delta) {}

    const std::string& ClientId() const { return _clientId; }
    const std::string& CurrencyId() const { return _currencyId; }
    std::int64_t Delta() const { return _delta; }

private:
    std::string _clientId;
    std::string _currencyId;
    std::int64_t _delta;
};

}  // namespace Korvashane::Vesk::Domain::Wallets
