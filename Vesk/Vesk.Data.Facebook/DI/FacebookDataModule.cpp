/*
 * Wires the gateway in the constructor: a factory makes the FacebookGateway, and the
 * single-instance provider around it keeps that to one object shared by the module's callers.
 */
#include "Vesk/Vesk.Data.Facebook/DI/FacebookDataModule.h"

#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Facebook/FacebookGateway.h"

namespace Korvashane::Vesk::Data::Facebook::DI {

FacebookDataModule::FacebookDataModule() {
    using Gateway = std::shared_ptr<IFacebookGateway>;
    _facebookGatewayProvider =
        std::make_shared<Core::SingleInstanceProvider<Gateway>>(std::make_shared<Core::Factory<Gateway>>(
            []() -> Gateway { return std::make_shared<FacebookGateway>(); }));
}

}  // namespace Korvashane::Vesk::Data::Facebook::DI
