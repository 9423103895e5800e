/*
 * Wires up the shared-preferences gateway: the constructor stores a provider whose function makes
 * a gateway over the database that the database module provides.
 */
#include "Vesk/Vesk.Data.SharedPreferences/DI/SharedPreferencesDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"

namespace Korvashane::Vesk::Data::SharedPreferences::DI {

SharedPreferencesDataModule::SharedPreferencesDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    using Gateway = std::shared_ptr<ISharedPreferencesGateway>;
    // Several gateways can exist side by side because a gateway keeps no values of its own. The
    // function holds the database module by shared pointer, which keeps it alive for later
    // requests.
    _sharedPreferencesGatewayProvider =
        std::make_shared<Core::Provider<Gateway>>([databaseCoreModule]() -> Gateway {
            return std::make_shared<SharedPreferencesGateway>(
                databaseCoreModule->GetDatabaseProvider()->Provide());
        });
}

}  // namespace Korvashane::Vesk::Data::SharedPreferences::DI
