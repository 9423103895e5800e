/*
 * Declares the module that owns the provider of the games service. The constructor fills the
 * provider, and the getter hands that same one to every caller.
 */
#pragma once
// The one games service, made on its first request with the use cases it keeps.
#include <memory>

#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Features.Games/DI/IGamesFeatureModule.h"

namespace Korvashane::Vesk::Features::Games::DI {

class GamesFeatureModule final : public IGamesFeatureModule {
public:
    // Throws ArgumentNullException when a module is null, so a constructed object has its provider
    // set.
    GamesFeatureModule(const std::shared_ptr<Data::Client::DI::IClientDataModule>& clientDataModule,
                       const std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule>& localGamesDataModule,
                       const std::shared_ptr<Domain::Users::DI::IUsersDomainModule>& usersDomainModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesService>>> GetGameServiceProvider() override {
        return _gamesServiceProvider;
    }

private:
    // Every copy handed out shares ownership, so the provider can outlive this module.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesService>>> _gamesServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Games::DI
