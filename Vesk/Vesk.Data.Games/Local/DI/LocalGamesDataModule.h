/*
 * Keeps one provider per repository interface, set in the constructor and handed out unchanged
 * afterwards. Because the getters return the stored provider, callers that ask for the same
 * repository reach the same instance. They see the interfaces only; the concrete classes are named
 * where the constructor is defined.
 */
#pragma once
// The four games repositories, one of each for the framework, made on their first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"

namespace Korvashane::Vesk::Data::Games::Local::DI {

class LocalGamesDataModule final : public ILocalGamesDataModule {
public:
    // Throws ArgumentNullException when databaseCoreModule is null. No field here keeps that
    // module; the creation functions behind the providers hold it.
    explicit LocalGamesDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesPropertiesRepository>>>
    GetGamesPropertiesRepositoryProvider() override {
        return _gamesPropertiesRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesRepository>>> GetGamesRepositoryProvider()
        override {
        return _gamesRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalGamesSavesRepository>>>
    GetLocalGameSavesRepositoryProvider() override {
        return _localGameSavesRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesResultsRepository>>>
    GetGameResultsRepositoryProvider() override {
        return _gameResultsRepositoryProvider;
    }

private:
    // The constructor alone assigns these providers, so the getters can return them without a
    // check.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesPropertiesRepository>>>
        _gamesPropertiesRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesRepository>>> _gamesRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalGamesSavesRepository>>>
        _localGameSavesRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesResultsRepository>>> _gameResultsRepositoryProvider;
};

}  // namespace Korvashane::Vesk::Data::Games::Local::DI
