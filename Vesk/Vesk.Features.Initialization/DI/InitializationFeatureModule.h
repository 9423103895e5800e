/*
 * Declares the module that turns four other modules into a ready start-up service. It shares
 * ownership of those modules, so what the service is built from stays available for as long as
 * this object lives. Callers get only a provider, and the service itself is created when that
 * provider is first asked.
 */
#pragma once
// Builds the start-up service and its seven configuration gateways on the first request,
// over the framework's single database, preferences gateway, managers and generator.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/ISharedPreferencesDataModule.h"
#include "Vesk/Vesk.Data.Users/DI/IUsersDataModule.h"
#include "Vesk/Vesk.Features.Initialization/DI/IInitializationFeatureModule.h"

namespace Korvashane::Vesk::Features::Initialization::DI {

class InitializationFeatureModule final : public IInitializationFeatureModule {
public:
    InitializationFeatureModule(std::shared_ptr<Core::Cloud::ICloudCoreModule> cloudCoreModule,
                                std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
                                std::shared_ptr<Data::Users::DI::IUsersDataModule> usersDataModule,
                                std::shared_ptr<Data::SharedPreferences::DI::ISharedPreferencesDataModule>
                                    sharedPreferencesDataModule);

    // Hands out the same provider at each call. Its creation function points back to this module,
    // so the module must still exist when the provider is first used.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IInitializationService>>> GetInitializationServiceProvider()
        override {
        return _initializationServiceProvider;
    }

private:
    // Private because it builds a new service at each call; going through the provider is what
    // keeps it to one.
    std::shared_ptr<IInitializationService> CreateInitializationService();

    std::shared_ptr<Core::Cloud::ICloudCoreModule> _cloudCoreModule;
    std::shared_ptr<Core::Database::IDatabaseCoreModule> _databaseCoreModule;
    std::shared_ptr<Data::Users::DI::IUsersDataModule> _usersDataModule;
    std::shared_ptr<Data::SharedPreferences::DI::ISharedPreferencesDataModule> _sharedPreferencesDataModule;
    // Declared last, so it is released before the modules that its creation function reads.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IInitializationService>>> _initializationServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Initialization::DI
