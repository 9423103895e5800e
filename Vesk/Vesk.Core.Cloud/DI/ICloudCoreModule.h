/*
 * Gives access to the cloud services through providers rather than directly, so a consumer can
 * keep a provider and call Provide only when it needs the service. Services come as shared
 * pointers, so the consumer shares their ownership.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Authorization/ICloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/ICloudManager.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IProvider.h"

namespace Korvashane::Vesk::Core::Cloud {

class ICloudCoreModule {
public:
    virtual ~ICloudCoreModule() = default;
    virtual std::shared_ptr<IProvider<std::shared_ptr<ICloudManager>>> GetCloudManagerProvider() = 0;
    virtual std::shared_ptr<IProvider<std::shared_ptr<ICloudAuthorization>>> GetCloudAuthorizationProvider() = 0;
    virtual std::shared_ptr<IProvider<std::shared_ptr<ICloudStorage>>> GetCloudStorageProvider() = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
