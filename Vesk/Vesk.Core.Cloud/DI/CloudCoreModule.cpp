/*
 * Wires the cloud services together: authorization is built on the manager, and storage on both,
 * with the dependencies fetched through their providers when a service is made.
 */
#include "Vesk/Vesk.Core.Cloud/DI/CloudCoreModule.h"

#include "Vesk/Vesk.Core.Cloud/Authorization/CloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/CloudManager.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudStorage.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"

namespace Korvashane::Vesk::Core::Cloud {

CloudCoreModule::CloudCoreModule() {
    // The order of these assignments matters: the later lambdas capture the earlier providers by
    // value, so a provider not yet set would be captured as null.
    _cloudManagerProvider = Core::SingleInstance<ICloudManager>([] { return std::make_shared<CloudManager>(); });
    _cloudAuthorizationProvider = Core::SingleInstance<ICloudAuthorization>(
        [managers = _cloudManagerProvider] { return std::make_shared<CloudAuthorization>(managers->Provide()); });
    _cloudStorageProvider = Core::SingleInstance<ICloudStorage>(
        [managers = _cloudManagerProvider, authorizations = _cloudAuthorizationProvider] {
            return std::make_shared<CloudStorage>(managers->Provide(), authorizations->Provide());
        });
}

}  // namespace Korvashane::Vesk::Core::Cloud
