#pragma once
// A wallet as its cloud document holds it.
#include <string>

#include "Vesk/Vesk.Core/Entities/Wallet.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

class RemoteWallet {
public:
    RemoteWallet() = default;
    RemoteWallet(Core::Entities::Wallet wallet, bool isDirty);

    const Core::Entities::Wallet& Wallet() const { return _wallet; }
    // Unconfirmed local writes, served from the cache, or an id missing.
    bool IsDirty() const { return _isDirty; }

    bool operator==(const RemoteWallet& other) const { return _wallet == other._wallet; }
    // "'{wallet}', '{is dirty}'".
    std::string ToString() const;

private:
    Core::Entities::Wallet _wallet;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
