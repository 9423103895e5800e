/*
 * Wires the generator's provider in the constructor: a factory that creates the concrete gateway
 * is wrapped in a single-instance provider.
 */
#include "Vesk/Vesk.Data.Users/DI/UsersDataModule.h"

#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Users/UsersAttributesGeneratorGateway.h"

namespace Korvashane::Vesk::Data::Users::DI {

UsersDataModule::UsersDataModule() {
    using Gateway = std::shared_ptr<IUsersAttributesGeneratorGateway>;
    // The factory alone could create a gateway per call; the wrapper is what makes callers share
    // one.
    _usersAttributesGeneratorGatewayProvider =
        std::make_shared<Core::SingleInstanceProvider<Gateway>>(std::make_shared<Core::Factory<Gateway>>(
            []() -> Gateway { return std::make_shared<UsersAttributesGeneratorGateway>(); }));
}

}  // namespace Korvashane::Vesk::Data::Users::DI
