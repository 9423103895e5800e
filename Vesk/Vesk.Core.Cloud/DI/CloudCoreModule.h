/*
 * Hands out the providers that the constructor sets up. A getter returns the same provider on each
 * call and does not itself ask for the service, so fetching a provider starts nothing.
 */
#pragma once
// The one cloud manager, authorization and document store of the process, each made on
// its first request.
#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudCoreModule final : public ICloudCoreModule {
public:
    CloudCoreModule();

    std::shared_ptr<IProvider<std::shared_ptr<ICloudManager>>> GetCloudManagerProvider() override {
        return _cloudManagerProvider;
    }
    std::shared_ptr<IProvider<std::shared_ptr<ICloudAuthorization>>> GetCloudAuthorizationProvider() override {
        return _cloudAuthorizationProvider;
    }
    std::shared_ptr<IProvider<std::shared_ptr<ICloudStorage>>> GetCloudStorageProvider() override {
        return _cloudStorageProvider;
    }

private:
    // The lambdas behind the other two providers hold their own shared pointers to this one, so it
    // can outlive the module.
    std::shared_ptr<IProvider<std::shared_ptr<ICloudManager>>> _cloudManagerProvider;
    std::shared_ptr<IProvider<std::shared_ptr<ICloudAuthorization>>> _cloudAuthorizationProvider;
    std::shared_ptr<IProvider<std::shared_ptr<ICloudStorage>>> _cloudStorageProvider;
};

}  // namespace Korvashane::Vesk::Core::Cloud
