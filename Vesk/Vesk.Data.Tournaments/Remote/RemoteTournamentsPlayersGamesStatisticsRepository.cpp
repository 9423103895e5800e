/*
 * Merges a player's new game statistics into the player's entry for a season, inside a cloud
 * transaction. The entry is read first, and what it holds picks the write: with a join it gets the
 * statistics and the season id, without one it gets a whole profile, which needs args.Player. The
 * merged statistics come back to the caller through a shared vector that the transaction function
 * fills.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersGamesStatisticsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonEntryMerge.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerDocumentIds.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::UserGameStatisticsItem;

// The checks test the members, not the parameters, because the parameters have already been moved
// from and are empty by then.
RemoteTournamentsPlayersGamesStatisticsRepository::RemoteTournamentsPlayersGamesStatisticsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<FillOut> fillOut,
    std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> profileDocumentEditor)
    : _cloudStorage(std::move(cloudStorage)),
      _fillOut(std::move(fillOut)),
      _profileDocumentEditor(std::move(profileDocumentEditor)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOut)
        throw Platform::ArgumentNullException("fillOut");
    if (!_profileDocumentEditor)
        throw Platform::ArgumentNullException("profileDocumentEditor");
}

namespace {
using FillOut = RemoteTournamentsPlayersGamesStatisticsRepository::FillOut;

// One attempt: every value it writes comes from the entry this attempt read.
Platform::Async::Task<> WriteStatistics(Core::Cloud::ICloudTransaction& transaction,
                                        std::shared_ptr<Core::Cloud::ICloudStorage> storage,
                                        std::shared_ptr<FillOut> fillOut,
                                        std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> profileEditor,
                                        CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs args,
                                        std::shared_ptr<std::vector<UserGameStatisticsItem>> written) {
    // The read and the statistics draft below must use the same id, or the merge would be based on
    // one document and written to another.
    const auto id = SeasonPlayerDocumentIds::Of(args.UserId, args.SeasonId);
    auto reading = transaction.Get(SeasonPlayerDocumentIds::Collection, id);
    auto entry = co_await reading;
    auto statistics = SeasonEntryMerge::Statistics(entry, args.GameStatistics, args.GameProperties);
    std::shared_ptr<Core::Cloud::IDocumentDraft> draft;
    // The choice rests on the stored entry, not on the arguments: when a join exists, args.Player
    // is ignored even if it is given.
    if (SeasonEntryMerge::HoldsJoin(entry)) {
        draft = storage->CreateDocumentDraft(SeasonPlayerDocumentIds::Collection, id);
        fillOut->Execute({draft, statistics});
        // The cloud lets a player write only the entry named after the season it holds.
        draft->SetValue("season_id", Platform::Cloud::Value(args.SeasonId));
    } else if (args.Player) {
        // The flags false and true ask for the player's own join time and not the server's, as
        // this entry has no join to keep.
        draft = profileEditor->CreateDocument(Core::Entities::TournamentPlayerProfile(*args.Player, statistics),
                                              false, true);
    } else {
        // Thrown ahead of the Write call, so this attempt writes nothing.
        throw Platform::InvalidOperationException("The season entry '" + id +
                                                  "' has no join: statistics alone would make it!");
    }
    transaction.Write(draft);
    *written = std::move(statistics);
}
}  // namespace

Platform::Async::Task<std::vector<UserGameStatisticsItem>>
RemoteTournamentsPlayersGamesStatisticsRepository::CreateOrUpdateRemoteTournamentPlayerGameStatistics(
    const CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs& args) {
    // Shared between this coroutine and the transaction function. An attempt replaces the whole
    // vector, so a repeated attempt does not append to an earlier one's items.
    auto written = std::make_shared<std::vector<UserGameStatisticsItem>>();
    // The lambda holds copies of args and of the shared pointers, not references or this, so an
    // attempt does not depend on the caller's args object.
    auto running = _cloudStorage->RunTransaction(
        [storage = _cloudStorage, fillOut = _fillOut, profileEditor = _profileDocumentEditor, args,
         written](Core::Cloud::ICloudTransaction& transaction) {
            return WriteStatistics(transaction, storage, fillOut, profileEditor, args, written);
        });
    co_await running;
    co_return *written;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
