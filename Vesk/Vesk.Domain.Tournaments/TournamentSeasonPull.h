/*
 * Common base of the season pulls. It takes the local and remote season repositories once, checks
 * them, and leaves the pulling itself to derived classes.
 */
#pragma once
// What the season pulls share: the stored seasons and the published ones.
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsSeasonsRepository.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class TournamentSeasonPull {
public:
    TournamentSeasonPull(
        std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsSeasonsRepository> remoteSeasons);

protected:
    // Protected so that derived pulls can use both repositories directly; neither is null after
    // construction.
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> _seasons;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsSeasonsRepository> _remoteSeasons;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
