/*
 * Builds one provider in the constructor and returns that same provider from every call of the
 * getter, so all callers share what it provides.
 */
#pragma once
// The cloud inventory repository, one for the framework, made on its first request.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/IRemoteInventoryDataModule.h"

namespace Korvashane::Vesk::Data::Inventory::Remote::DI {

class RemoteInventoryDataModule final : public IRemoteInventoryDataModule {
public:
    // Throws ArgumentNullException on a null module, so a constructed object has a provider to
    // return.
    explicit RemoteInventoryDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteInventoryItemsRepository>>>
    GetRemoteInventoryItemsRepositoryProvider() override {
        return _remoteInventoryItemsRepositoryProvider;
    }

private:
    // Set by the constructor and not replaced afterwards.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteInventoryItemsRepository>>>
        _remoteInventoryItemsRepositoryProvider;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote::DI
