/*
 * Declares the module that keeps the gateway provider built in its constructor and gives it to
 * callers.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Google/DI/IGoogleDataModule.h"

namespace Korvashane::Vesk::Data::Google::DI {

class GoogleDataModule final : public IGoogleDataModule {
public:
    GoogleDataModule();

    std::shared_ptr<Core::IProvider<std::shared_ptr<IGoogleGateway>>> GetGoogleGatewayProvider() override {
        // Returns another owner of the same provider on every call, so callers share its single
        // gateway.
        return _googleGatewayProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGoogleGateway>>> _googleGatewayProvider;
};

}  // namespace Korvashane::Vesk::Data::Google::DI
