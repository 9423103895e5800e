#include "Vesk/Vesk.Core.Cloud/DI/CloudCoreModule.h"

#include "Vesk/Vesk.Core.Cloud/Authorization/CloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/CloudManager.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudStorage.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"

namespace Korvashane::Vesk::Core::Cloud {
namespace {

template <typename T>
std::shared_ptr<IProvider<std::shared_ptr<T>>> Single(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<SingleInstanceProvider<std::shared_ptr<T>>>(
        std::make_shared<Factory<std::shared_ptr<T>>>(std::move(create)));
}

}  // namespace

CloudCoreModule::CloudCoreModule() {
    _cloudManagerProvider = Single<ICloudManager>([] { return std::make_shared<CloudManager>(); });
    _cloudAuthorizationProvider = Single<ICloudAuthorization>(
        [managers = _cloudManagerProvider] { return std::make_shared<CloudAuthorization>(managers->Provide()); });
    _cloudStorageProvider = Single<ICloudStorage>(
        [managers = _cloudManagerProvider, authorizations = _cloudAuthorizationProvider] {
            return std::make_shared<CloudStorage>(managers->Provide(), authorizations->Provide());
        });
}

}  // namespace Korvashane::Vesk::Core::Cloud
