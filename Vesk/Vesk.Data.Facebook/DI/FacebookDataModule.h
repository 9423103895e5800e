/*
 * Hands out the gateway provider that the constructor sets; the getter returns the stored provider
 * and not a new one, so its callers share one gateway.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Facebook/DI/IFacebookDataModule.h"

namespace Korvashane::Vesk::Data::Facebook::DI {

class FacebookDataModule final : public IFacebookDataModule {
public:
    FacebookDataModule();

    std::shared_ptr<Core::IProvider<std::shared_ptr<IFacebookGateway>>> GetFacebookGatewayProvider()
        override {
        return _facebookGatewayProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IFacebookGateway>>> _facebookGatewayProvider;
};

}  // namespace Korvashane::Vesk::Data::Facebook::DI
