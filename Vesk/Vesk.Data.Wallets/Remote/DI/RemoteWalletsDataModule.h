#pragma once
// The cloud wallets repository, one for the framework, made on its first request.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/IRemoteWalletsDataModule.h"

namespace Korvashane::Vesk::Data::Wallets::Remote::DI {

class RemoteWalletsDataModule final : public IRemoteWalletsDataModule {
public:
    explicit RemoteWalletsDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteWalletsRepository>>> GetRemoteWalletsRepositoryProvider()
        override {
        return _remoteWalletsRepositoryProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteWalletsRepository>>> _remoteWalletsRepositoryProvider;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote::DI
