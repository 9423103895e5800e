/*
 * Runs the start-up stages one after another and turns their exceptions into log warnings.
 * Initialize opens the database, then awaits the configuration imports, then awaits the cloud
 * start; no stage returns a result to the next, so a failed one does not stop those behind it. The
 * stages share only the managers and gateways given to the constructor. Vacuum stands apart: it
 * checks the database manager's state and lets exceptions reach its caller.
 */
#include "Vesk/Vesk.Features.Initialization/InitializationService.h"

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Features::Initialization {

using Core::VLog;

InitializationService::InitializationService(
    std::shared_ptr<Core::Database::IDatabaseManager> databaseManager,
    std::shared_ptr<Core::Cloud::ICloudManager> cloudManager,
    std::shared_ptr<IUsersConfigurationGateway> usersConfigurationGateway,
    std::shared_ptr<IGamePropertiesConfigurationGateway> gamePropertiesConfigurationGateway,
    std::shared_ptr<IGamesConfigurationGateway> gamesConfigurationGateway,
    std::shared_ptr<ICurrenciesConfigurationGateway> currenciesConfigurationGateway,
    std::shared_ptr<ICatalogConfigurationGateway> catalogConfigurationGateway,
    std::shared_ptr<IDailyChallengesConfigurationGateway> dailyChallengesConfigurationGateway,
    std::shared_ptr<ITournamentsConfigurationGateway> tournamentsConfigurationGateway)
    : _databaseManager(std::move(databaseManager)),
      _cloudManager(std::move(cloudManager)),
      _usersConfigurationGateway(std::move(usersConfigurationGateway)),
      _gamePropertiesConfigurationGateway(std::move(gamePropertiesConfigurationGateway)),
      _gamesConfigurationGateway(std::move(gamesConfigurationGateway)),
      _currenciesConfigurationGateway(std::move(currenciesConfigurationGateway)),
      _catalogConfigurationGateway(std::move(catalogConfigurationGateway)),
      _dailyChallengesConfigurationGateway(std::move(dailyChallengesConfigurationGateway)),
      _tournamentsConfigurationGateway(std::move(tournamentsConfigurationGateway)) {
    // The members are tested because the parameters were moved from in the initializer list.
    if (!_databaseManager) throw Platform::ArgumentNullException("databaseManager");
    if (!_cloudManager) throw Platform::ArgumentNullException("cloudManager");
    // The seven gateways share one argument name, so the exception does not tell which of them was
    // null.
    if (!_usersConfigurationGateway || !_gamePropertiesConfigurationGateway || !_gamesConfigurationGateway ||
        !_currenciesConfigurationGateway || !_catalogConfigurationGateway || !_dailyChallengesConfigurationGateway ||
        !_tournamentsConfigurationGateway)
        throw Platform::ArgumentNullException("configurationGateway");
}

// A repeated call skips the database and cloud starts if their managers report themselves
// initialized, but it goes through all the imports again.
Platform::Async::Task<> InitializationService::Initialize(ConfigurationArgs args) {
    InitializeDatabase();
    // The import stage is awaited to its end before the cloud stage begins, so the two never
    // overlap.
    co_await InitializeGameEnvironment(std::move(args));
    co_await InitializeCloud();
}

void InitializationService::Vacuum() {
    // The state is asked of the manager, not remembered here: if the database stage failed and was
    // only logged, this check is where the caller learns of it.
    if (!_databaseManager->IsInitialized())
        throw Platform::InvalidOperationException("Call and await Initialization method first!");
    _databaseManager->Vacuum();
}

void InitializationService::InitializeDatabase() {
    try {
        if (_databaseManager->IsInitialized()) {
            // An open database is left as it is; this return ends only this stage, and Initialize
            // goes on to the imports.
            VLog::LogPublicWarning("Initialize database warning: database manager already initialized;");
            return;
        }
        _databaseManager->Initialize();
        VLog::LogPublicMessage("Database initialized!");
    } catch (...) {
        VLog::LogPublicWarning("Initialize database error: " + Platform::DescribeWithType(std::current_exception()) + "!");
    }
}

// args is taken by value so that it lives in the coroutine's own frame and its paths stay valid
// across every suspension below.
Platform::Async::Task<> InitializationService::InitializeGameEnvironment(ConfigurationArgs args) {
    std::exception_ptr failure;
    // One try block spans all the imports, so the first exception skips the rest. If the
    // currencies import throws, the catalog, daily challenges and tournaments imports do not run,
    // while the users, game properties and game types imports have already completed and nothing
    // here undoes them.
    try {
        // One after another: sign-in and the later imports rely on the rows of the earlier ones.
        co_await _usersConfigurationGateway->SyncUsersConfiguration(args.UsersConfigurationAssetPath());
        co_await _gamePropertiesConfigurationGateway->SyncGamePropertiesConfiguration(
            args.GamePropertiesConfigAssetPath());
        co_await _gamesConfigurationGateway->SyncGameTypesConfiguration(args.GameTypesConfigAssetPath());
        co_await _currenciesConfigurationGateway->SyncCurrenciesConfiguration(args.CurrenciesConfigAssetPath());
        co_await _catalogConfigurationGateway->SyncCatalogConfiguration(args.CatalogConfigAssetPath());
        co_await _dailyChallengesConfigurationGateway->SyncDailyChallengesConfiguration(
            args.DailyChallengesConfigAssetPath());
        co_await _tournamentsConfigurationGateway->SyncTournamentsConfiguration(args.TournamentsConfigAssetPath());
        VLog::LogPublicMessage("Game environment initialized;");
    } catch (...) {
        failure = std::current_exception();
    }
    // Empty unless an import threw, so a full run logs only the success message.
    if (failure) VLog::LogPublicWarning("Game environment initialization error: " + Platform::DescribeWithType(failure) + "!");
}

Platform::Async::Task<> InitializationService::InitializeCloud() {
    std::exception_ptr failure;
    try {
        if (_cloudManager->IsInitialized()) {
            VLog::LogPublicWarning("Initialize cloud warning: cloud manager already initialized;");
            // Leaves the whole coroutine, so neither the start nor the log line at the end is
            // reached.
            co_return;
        }
        co_await _cloudManager->Initialize();
        // The state is read again after the await, because a start that ends without an exception
        // may still leave the manager uninitialized. That case is logged here as "false", as a
        // message and not as a warning.
        VLog::LogPublicMessage(std::string("Cloud initialized (successfuly - ") +
                               (_cloudManager->IsInitialized() ? "true" : "false") + ");");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) VLog::LogPublicWarning("Initialize cloud error: " + Platform::DescribeWithType(failure) + "!");
}

}  // namespace Korvashane::Vesk::Features::Initialization
