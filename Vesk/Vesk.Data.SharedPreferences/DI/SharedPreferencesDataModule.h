/*
 * Builds one provider in the constructor and returns it from every call of the getter; the
 * provider is shared, the gateways it makes are not.
 */
#pragma once
// A new shared-preferences gateway per request, each over the framework's one database.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/ISharedPreferencesDataModule.h"

namespace Korvashane::Vesk::Data::SharedPreferences::DI {

class SharedPreferencesDataModule final : public ISharedPreferencesDataModule {
public:
    // Throws ArgumentNullException on a null module, so a constructed object has a provider to
    // return.
    explicit SharedPreferencesDataModule(
        const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<ISharedPreferencesGateway>>>
    GetSharedPreferencesGatewayProvider() override {
        return _sharedPreferencesGatewayProvider;
    }

private:
    // Set by the constructor and not replaced afterwards.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ISharedPreferencesGateway>>>
        _sharedPreferencesGatewayProvider;
};

}  // namespace Korvashane::Vesk::Data::SharedPreferences::DI
