/*
 * Offers the four games repositories, each behind a provider, so a caller can hold the provider
 * and ask for the repository when it is needed. The properties and games repositories each have
 * one read method; the saves and results ones declare no operations beyond their destructors.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesResultsRepository.h"
#include "Vesk/Vesk.Data.Games/Local/ILocalGamesSavesRepository.h"

namespace Korvashane::Vesk::Data::Games::Local::DI {

class ILocalGamesDataModule {
public:
    virtual ~ILocalGamesDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesPropertiesRepository>>>
    GetGamesPropertiesRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesRepository>>>
    GetGamesRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalGamesSavesRepository>>>
    GetLocalGameSavesRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesResultsRepository>>>
    GetGameResultsRepositoryProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Games::Local::DI
