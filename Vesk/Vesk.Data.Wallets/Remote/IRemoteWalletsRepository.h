#pragma once
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/Wallet.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

class IRemoteWalletsRepository {
public:
    virtual ~IRemoteWalletsRepository() = default;
    // One document per currency in the user's wallets collection, merged, all in one batch.
    virtual Platform::Async::Task<> AddOrUpdateRemoteWallets(const std::string& userId,
                                                             const std::vector<Core::Entities::Wallet>& wallets) = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
