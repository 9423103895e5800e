/*
 * Takes over the two season repositories and refuses a null one, so that a pull built on this
 * class fails at construction and not in the middle of its work.
 */
#include "Vesk/Vesk.Domain.Tournaments/TournamentSeasonPull.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Tournaments {

TournamentSeasonPull::TournamentSeasonPull(
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsSeasonsRepository> remoteSeasons)
    : _seasons(std::move(seasons)), _remoteSeasons(std::move(remoteSeasons)) {
    if (!_seasons)
        throw Platform::ArgumentNullException("seasons");
    if (!_remoteSeasons)
        throw Platform::ArgumentNullException("remoteSeasons");
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
