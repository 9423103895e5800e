#pragma once
// One WALLETS row: the wallet, its integrity token and whether it changed since the last push.
#include <string>

#include "Vesk/Vesk.Core/Entities/Wallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class LocalWallet {
public:
    LocalWallet() = default;
    LocalWallet(Core::Entities::Wallet wallet, std::string token, bool isDirty);

    const Core::Entities::Wallet& Wallet() const { return _wallet; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    bool operator==(const LocalWallet& other) const { return _wallet == other._wallet; }
    // "'{wallet}', '{token}', '{is dirty}'" with the token masked: text forms reach the log.
    std::string ToString() const;

private:
    Core::Entities::Wallet _wallet;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
