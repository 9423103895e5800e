/*
 * Interface of the module that supplies the local inventory's repository and its token
 * authenticator, each behind a provider.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"

namespace Korvashane::Vesk::Data::Inventory::Local::DI {

class ILocalInventoryDataModule {
public:
    virtual ~ILocalInventoryDataModule() = default;
    // Hands back a provider and not the repository itself, so creation can wait until Provide is
    // called on it.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalInventoryItemsRepository>>>
    GetLocalInventoryItemsRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalInventoryItemAuthenticator>>>
    GetLocalInventoryItemAuthenticatorProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local::DI
