#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"

#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Games/Local/GamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/GamesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/GamesResultsRepository.h"
#include "Vesk/Vesk.Data.Games/Local/LocalGamesSavesRepository.h"

namespace Korvashane::Vesk::Data::Games::Local::DI {

namespace {

template <typename T>
std::shared_ptr<Core::IProvider<std::shared_ptr<T>>> Single(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::SingleInstanceProvider<std::shared_ptr<T>>>(
        std::make_shared<Core::Factory<std::shared_ptr<T>>>(std::move(create)));
}

}  // namespace

LocalGamesDataModule::LocalGamesDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    auto database = [databaseCoreModule] { return databaseCoreModule->GetDatabaseProvider()->Provide(); };
    _gamesPropertiesRepositoryProvider = Single<IGamesPropertiesRepository>([database] {
        return std::make_shared<GamesPropertiesRepository>(database(),
                                                           std::make_unique<GamePropertyFromCursorMapper>());
    });
    _gamesRepositoryProvider =
        Single<IGamesRepository>([database] { return std::make_shared<GamesRepository>(database()); });
    _localGameSavesRepositoryProvider = Single<ILocalGamesSavesRepository>([database] {
        return std::make_shared<LocalGamesSavesRepository>(database(),
                                                           std::make_unique<LocalGameSaveFromCursorMapper>());
    });
    _gameResultsRepositoryProvider = Single<IGamesResultsRepository>([database] {
        return std::make_shared<GamesResultsRepository>(
            database(), std::make_unique<Core::Properties::PropertyValueToEntryValueSerializer>());
    });
}

}  // namespace Korvashane::Vesk::Data::Games::Local::DI
