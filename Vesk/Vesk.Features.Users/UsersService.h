/*
 * Keeps eight users-related collaborators and exposes two of them, the use cases for pulling and
 * for saving a game profile. The constructor fills the fields, and the accessors only read them,
 * so the service adds no logic between a caller and a use case.
 */
#pragma once
// Gathers the users collaborators the game will reach through this service.
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILeaderboardUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Users/IPullUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/ISaveRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Features.Users/IUsersService.h"

namespace Korvashane::Vesk::Features::Users {

// The two accessors belong to this class and not to IUsersService, so code holding the interface
// pointer can't reach them.
class UsersService final : public IUsersService {
public:
    // Moves each argument into its field and tests none of them, so a null would be stored and
    // returned by an accessor as it is. UsersFeatureModule checks its modules, but not what their
    // providers return.
    UsersService(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Client::IClientGateway> clientGateway,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
        std::shared_ptr<Data::Users::Local::ILeaderboardUsersRepository> leaderboardUsersRepository,
        std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> localUsersProfilesRepository,
        std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository,
        std::shared_ptr<Domain::Users::IPullUserGameProfileUseCase> pullUserGameProfileUseCase,
        std::shared_ptr<Domain::Users::ISaveRemoteUserGameProfileUseCase> saveRemoteUserGameProfileUseCase)
        : _database(std::move(database)),
          _clientGateway(std::move(clientGateway)),
          _gamesPropertiesRepository(std::move(gamesPropertiesRepository)),
          _leaderboardUsersRepository(std::move(leaderboardUsersRepository)),
          _localUsersProfilesRepository(std::move(localUsersProfilesRepository)),
          _remoteUsersProfilesRepository(std::move(remoteUsersProfilesRepository)),
          _pullUserGameProfileUseCase(std::move(pullUserGameProfileUseCase)),
          _saveRemoteUserGameProfileUseCase(std::move(saveRemoteUserGameProfileUseCase)) {}

    // Returns a reference to the field, which avoids a reference count change. It is valid only
    // while the service lives; copy the shared pointer to keep the use case longer.
    const std::shared_ptr<Domain::Users::IPullUserGameProfileUseCase>& PullUserGameProfileUseCase() const {
        return _pullUserGameProfileUseCase;
    }
    // Same lifetime rule as the accessor above.
    const std::shared_ptr<Domain::Users::ISaveRemoteUserGameProfileUseCase>&
    SaveRemoteUserGameProfileUseCase() const {
        return _saveRemoteUserGameProfileUseCase;
    }

private:
    // The six fields from here to the remote profiles repository have no accessor; holding them
    // keeps those objects alive with the service.
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesPropertiesRepository;
    std::shared_ptr<Data::Users::Local::ILeaderboardUsersRepository> _leaderboardUsersRepository;
    std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> _localUsersProfilesRepository;
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> _remoteUsersProfilesRepository;
    // This field and the next back the accessors, and no method reassigns them, so repeated calls
    // refer to the same use case.
    std::shared_ptr<Domain::Users::IPullUserGameProfileUseCase> _pullUserGameProfileUseCase;
    std::shared_ptr<Domain::Users::ISaveRemoteUserGameProfileUseCase> _saveRemoteUserGameProfileUseCase;
};

}  // namespace Korvashane::Vesk::Features::Users
