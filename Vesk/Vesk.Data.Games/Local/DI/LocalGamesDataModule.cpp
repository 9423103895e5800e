/*
 * Wires the games repositories to the database. The constructor sets up creation functions; each
 * one, when its provider runs it, gets the database from the core module and builds its
 * repository, with a mapper or serializer where the constructor takes one. A null core module is
 * refused before any of these functions is made.
 */
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"

#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Games/Local/GamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/GamesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/GamesResultsRepository.h"
#include "Vesk/Vesk.Data.Games/Local/LocalGamesSavesRepository.h"

namespace Korvashane::Vesk::Data::Games::Local::DI {

LocalGamesDataModule::LocalGamesDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    // Captures the shared pointer by value, so the core module lives at least as long as the
    // creation functions that copy this lambda. The database is asked for inside the call, so
    // defining the lambda does not request it yet.
    auto database = [databaseCoreModule] { return databaseCoreModule->GetDatabaseProvider()->Provide(); };
    _gamesPropertiesRepositoryProvider = Core::SingleInstance<IGamesPropertiesRepository>([database] {
        return std::make_shared<GamesPropertiesRepository>(database(),
                                                           std::make_unique<GamePropertyFromCursorMapper>());
    });
    _gamesRepositoryProvider =
        Core::SingleInstance<IGamesRepository>([database] { return std::make_shared<GamesRepository>(database()); });
    _localGameSavesRepositoryProvider = Core::SingleInstance<ILocalGamesSavesRepository>([database] {
        return std::make_shared<LocalGamesSavesRepository>(database(),
                                                           std::make_unique<LocalGameSaveFromCursorMapper>());
    });
    _gameResultsRepositoryProvider = Core::SingleInstance<IGamesResultsRepository>([database] {
        return std::make_shared<GamesResultsRepository>(
            database(), std::make_unique<Core::Properties::PropertyValueToEntryValueSerializer>());
    });
}

}  // namespace Korvashane::Vesk::Data::Games::Local::DI
