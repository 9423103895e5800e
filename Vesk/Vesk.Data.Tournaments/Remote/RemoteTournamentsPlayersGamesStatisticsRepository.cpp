#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersGamesStatisticsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerDocumentIds.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

RemoteTournamentsPlayersGamesStatisticsRepository::RemoteTournamentsPlayersGamesStatisticsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<FillOut> fillOut)
    : _cloudStorage(std::move(cloudStorage)), _fillOut(std::move(fillOut)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOut)
        throw Platform::ArgumentNullException("fillOut");
}

Platform::Async::Task<>
RemoteTournamentsPlayersGamesStatisticsRepository::CreateOrUpdateRemoteTournamentPlayerGameStatistics(
    const CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs& args) {
    auto draft = _cloudStorage->CreateDocumentDraft(SeasonPlayerDocumentIds::Collection,
                                                    SeasonPlayerDocumentIds::Of(args.UserId, args.SeasonId));
    _fillOut->Execute({draft, args.GameStatistics});
    // The cloud lets a player write only the entry named after the season it holds; this
    // write may come before the player's entry was created (that write failed offline).
    draft->SetValue("season_id", Platform::Cloud::Value(args.SeasonId));
    return _cloudStorage->WriteDocument(draft);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
