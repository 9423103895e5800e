/*
 * Wires up the Google gateway: the constructor wraps a factory in a single-instance provider,
 * which the module then hands out.
 */
#include "Vesk/Vesk.Data.Google/DI/GoogleDataModule.h"

#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Google/GoogleGateway.h"

namespace Korvashane::Vesk::Data::Google::DI {

GoogleDataModule::GoogleDataModule() {
    using Gateway = std::shared_ptr<IGoogleGateway>;
    // The lambda captures nothing, so the provider does not depend on the module's lifetime.
    _googleGatewayProvider =
        std::make_shared<Core::SingleInstanceProvider<Gateway>>(std::make_shared<Core::Factory<Gateway>>(
            []() -> Gateway { return std::make_shared<GoogleGateway>(); }));
}

}  // namespace Korvashane::Vesk::Data::Google::DI
