#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Wallets/Remote/IRemoteWalletsRepository.h"

namespace Korvashane::Vesk::Data::Wallets::Remote::DI {

class IRemoteWalletsDataModule {
public:
    virtual ~IRemoteWalletsDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteWalletsRepository>>>
    GetRemoteWalletsRepositoryProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote::DI
