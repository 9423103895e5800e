#include "Vesk/Vesk.Data.Wallets/Remote/DI/RemoteWalletsDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWalletsRepository.h"

namespace Korvashane::Vesk::Data::Wallets::Remote::DI {

RemoteWalletsDataModule::RemoteWalletsDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule) {
    if (!cloudCoreModule) throw Platform::ArgumentNullException("cloudCoreModule");
    using Repository = std::shared_ptr<IRemoteWalletsRepository>;
    _remoteWalletsRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([cloudCoreModule]() -> Repository {
            return std::make_shared<RemoteWalletsRepository>(cloudCoreModule->GetCloudStorageProvider()->Provide(),
                                                             std::make_unique<FillOutRemoteWalletDocumentDraftCommand>(),
                                                             std::make_unique<RemoteWalletFromDocumentMapper>());
        }));
}

}  // namespace Korvashane::Vesk::Data::Wallets::Remote::DI
