/*
 * Wires up the start-up service. The constructor checks the four modules it depends on and sets up
 * a provider, but creates no gateway yet. When the provider runs its factory,
 * CreateInitializationService collects the database, preferences, managers and attribute generator
 * from those modules, builds the gateways and passes them to InitializationService.
 */
#include "Vesk/Vesk.Features.Initialization/DI/InitializationFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CatalogConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CurrenciesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/DailyChallengesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamePropertiesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/TournamentsConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/UsersConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/InitializationService.h"

namespace Korvashane::Vesk::Features::Initialization::DI {

using ServicePointer = std::shared_ptr<IInitializationService>;

InitializationFeatureModule::InitializationFeatureModule(
    std::shared_ptr<Core::Cloud::ICloudCoreModule> cloudCoreModule,
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
    std::shared_ptr<Data::Users::DI::IUsersDataModule> usersDataModule,
    std::shared_ptr<Data::SharedPreferences::DI::ISharedPreferencesDataModule> sharedPreferencesDataModule)
    : _cloudCoreModule(std::move(cloudCoreModule)),
      _databaseCoreModule(std::move(databaseCoreModule)),
      _usersDataModule(std::move(usersDataModule)),
      _sharedPreferencesDataModule(std::move(sharedPreferencesDataModule)) {
    // The checks look at the fields and not the parameters, because the parameters were moved from
    // and are empty by now. They come before the provider is made, so a module with a null
    // dependency is never built and the failure shows up at construction, naming the argument,
    // instead of at the first request.
    if (!_cloudCoreModule) throw Platform::ArgumentNullException("cloudCoreModule");
    if (!_databaseCoreModule) throw Platform::ArgumentNullException("databaseCoreModule");
    if (!_usersDataModule) throw Platform::ArgumentNullException("usersDataModule");
    if (!_sharedPreferencesDataModule) throw Platform::ArgumentNullException("sharedPreferencesDataModule");
    // The provider lives inside this module, so the creation function may hold `this`.
    _initializationServiceProvider = std::make_shared<Core::SingleInstanceProvider<ServicePointer>>(
        std::make_shared<Core::Factory<ServicePointer>>([this] { return CreateInitializationService(); }));
}

// Runs when the service is first requested, so the providers of the other modules are not asked
// for anything before then.
ServicePointer InitializationFeatureModule::CreateInitializationService() {
    // These two helpers ask the provider anew at each call, which relies on the providers handing
    // out shared objects so that all gateways work on the same database and preferences.
    auto database = [this] { return _databaseCoreModule->GetDatabaseProvider()->Provide(); };
    auto preferences = [this] { return _sharedPreferencesDataModule->GetSharedPreferencesGatewayProvider()->Provide(); };

    // Needs two mappers besides the common pair, for property types and for update methods.
    auto gamePropertiesGateway = std::make_shared<GamePropertiesConfigurationGateway>(
        database(), preferences(), std::make_shared<PropertyTypeEntryIdMapper>(),
        std::make_shared<PropertyUpdateMethodEntryIdMapper>());
    auto gamesGateway = std::make_shared<GamesConfigurationGateway>(database(), preferences());
    auto currenciesGateway = std::make_shared<CurrenciesConfigurationGateway>(database(), preferences());
    auto catalogGateway = std::make_shared<CatalogConfigurationGateway>(database(), preferences());
    auto dailyChallengesGateway = std::make_shared<DailyChallengesConfigurationGateway>(database(), preferences());
    // Its extra mappers turn the reward type and the sort order into entry ids.
    auto tournamentsGateway = std::make_shared<TournamentsConfigurationGateway>(
        database(), preferences(), std::make_shared<RewardTypeEntryIdMapper>(),
        std::make_shared<TournamentLeaderboardSortingOrderEntryIdMapper>());
    // The only gateway here without database and preferences: it gets the users attributes
    // generator gateway instead.
    auto usersGateway = std::make_shared<UsersConfigurationGateway>(
        _usersDataModule->GetUsersAttributesGeneratorGatewayProvider()->Provide());

    // The arguments follow the parameter order of InitializationService, which differs from the
    // order of creation above: the users gateway is made last but passed first among the gateways.
    return std::make_shared<InitializationService>(
        _databaseCoreModule->GetDatabaseManagerProvider()->Provide(),
        _cloudCoreModule->GetCloudManagerProvider()->Provide(), usersGateway, gamePropertiesGateway, gamesGateway,
        currenciesGateway, catalogGateway, dailyChallengesGateway, tournamentsGateway);
}

}  // namespace Korvashane::Vesk::Features::Initialization::DI
