#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveRemoteTournamentPlayerProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class PullTournamentPlayerProfileUseCase final : public IPullTournamentPlayerProfileUseCase {
public:
    PullTournamentPlayerProfileUseCase(
        std::shared_ptr<Data::Games::Local::IGamesRepository> games,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> remoteProfiles,
        std::shared_ptr<ISaveRemoteTournamentPlayerProfileUseCase> saveProfile);

    // False, storing nothing, without a document, for a dirty one, or for one that names
    // another player, tournament or season than asked for. A failing read or save faults.
    Platform::Async::Task<bool> Execute(const PullTournamentPlayerProfileUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Games::Local::IGamesRepository> _games;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesProperties;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> _remoteProfiles;
    std::shared_ptr<ISaveRemoteTournamentPlayerProfileUseCase> _saveProfile;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
