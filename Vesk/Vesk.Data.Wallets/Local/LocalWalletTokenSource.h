#pragma once
// The guarded fields of a WALLETS row: "{currency id}-{balance}". It holds no user id, so a
// wallet keeps its token when its user is re-keyed.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Wallets::Local {

class LocalWalletTokenSource {
public:
    LocalWalletTokenSource(std::string currencyId, std::int64_t balance);
    std::string ToString() const;

private:
    std::string _currencyId;
    std::int64_t _balance;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
