/*
 * Declares a service that delegates the real work to shared managers and gateways. It keeps no
 * progress state of its own: whether the database or the cloud is up is asked of their managers
 * each time. Initialize drives the three private stages, and Vacuum uses the same database manager
 * as the first of them, so it works only once that manager reports itself initialized.
 */
#pragma once
// Starts the backend in three stages, always in this order: database, configuration import,
// cloud. Each stage catches and logs its own failure, so Initialize always completes.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/ICloudManager.h"
#include "Vesk/Vesk.Core.Database/Manager/IDatabaseManager.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ICatalogConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ICurrenciesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IDailyChallengesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IGamePropertiesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IGamesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ITournamentsConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IUsersConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/IInitializationService.h"

namespace Korvashane::Vesk::Features::Initialization {

class InitializationService final : public IInitializationService {
public:
    // Takes shared ownership of every dependency. A null among them raises ArgumentNullException,
    // so the methods can use them without checks.
    InitializationService(std::shared_ptr<Core::Database::IDatabaseManager> databaseManager,
                          std::shared_ptr<Core::Cloud::ICloudManager> cloudManager,
                          std::shared_ptr<IUsersConfigurationGateway> usersConfigurationGateway,
                          std::shared_ptr<IGamePropertiesConfigurationGateway> gamePropertiesConfigurationGateway,
                          std::shared_ptr<IGamesConfigurationGateway> gamesConfigurationGateway,
                          std::shared_ptr<ICurrenciesConfigurationGateway> currenciesConfigurationGateway,
                          std::shared_ptr<ICatalogConfigurationGateway> catalogConfigurationGateway,
                          std::shared_ptr<IDailyChallengesConfigurationGateway> dailyChallengesConfigurationGateway,
                          std::shared_ptr<ITournamentsConfigurationGateway> tournamentsConfigurationGateway);

    // args is taken by value and moved on into the import stage, so the caller's own object need
    // not outlive the awaits.
    Platform::Async::Task<> Initialize(ConfigurationArgs args) override;
    void Vacuum() override;

private:
    // A plain synchronous call: it finishes before Initialize awaits anything.
    void InitializeDatabase();
    // Awaits the seven imports in turn; the first to fail ends the stage and the rest are skipped.
    Platform::Async::Task<> InitializeGameEnvironment(ConfigurationArgs args);
    // Leaves the cloud manager alone when it already reports itself initialized.
    Platform::Async::Task<> InitializeCloud();

    // These pointers are const: they are set once in the constructor and are never null
    // afterwards.
    const std::shared_ptr<Core::Database::IDatabaseManager> _databaseManager;
    const std::shared_ptr<Core::Cloud::ICloudManager> _cloudManager;
    const std::shared_ptr<IUsersConfigurationGateway> _usersConfigurationGateway;
    const std::shared_ptr<IGamePropertiesConfigurationGateway> _gamePropertiesConfigurationGateway;
    const std::shared_ptr<IGamesConfigurationGateway> _gamesConfigurationGateway;
    const std::shared_ptr<ICurrenciesConfigurationGateway> _currenciesConfigurationGateway;
    const std::shared_ptr<ICatalogConfigurationGateway> _catalogConfigurationGateway;
    const std::shared_ptr<IDailyChallengesConfigurationGateway> _dailyChallengesConfigurationGateway;
    const std::shared_ptr<ITournamentsConfigurationGateway> _tournamentsConfigurationGateway;
};

}  // namespace Korvashane::Vesk::Features::Initialization
