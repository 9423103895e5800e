/*
 * Reads and writes the season entries of players. The two reads build a query and a map function
 * that adds the tournament, season, games and properties to the document before the mapper sees
 * it. The write runs as a transaction: it reads the entry, merges the statistics, settles which
 * join time applies, and writes the profile together with an optional result. The merged
 * statistics return through a shared vector.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersProfilesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentDocuments.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonEntryMerge.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerDocumentIds.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Document = RemoteTournamentDocuments::Document;

// The dependencies are moved into the members first and checked there; a missing one stops the
// construction.
RemoteTournamentsPlayersProfilesRepository::RemoteTournamentsPlayersProfilesRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::shared_ptr<DocumentMapper> documentMapper,
    std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> resultDocumentEditor,
    std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> profileDocumentEditor)
    : _cloudStorage(std::move(cloudStorage)),
      _documentMapper(std::move(documentMapper)),
      _resultDocumentEditor(std::move(resultDocumentEditor)),
      _profileDocumentEditor(std::move(profileDocumentEditor)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
    if (!_resultDocumentEditor)
        throw Platform::ArgumentNullException("resultDocumentEditor");
    if (!_profileDocumentEditor)
        throw Platform::ArgumentNullException("profileDocumentEditor");
}

// Reads the players of a leaderboard group: those of the season who joined at or after the group
// time, earliest first, up to the limit. With a group time of 12:00 and a limit of 50, a join at
// 11:59 is left out and the first 50 from 12:00 on are read.
Platform::Async::Task<std::vector<RemoteTournamentPlayerProfile>>
RemoteTournamentsPlayersProfilesRepository::GetRemoteTournamentPlayersProfiles(
    const TournamentLeaderboardResultSettings& settings) {
    const auto& leaderboard = settings.TournamentLeaderboardSettings();
    auto query = _cloudStorage->CreateQuery(SeasonPlayerDocumentIds::Collection);
    // The value of this chain is dropped and query is read further down, so the calls have to
    // change the query in place. The filter and the ordering share joined_at, which makes the
    // limit keep the earliest joins.
    query->WhereEqualTo("season_id", leaderboard.SeasonId())
        .WhereGreaterThanOrEqualTo("joined_at",
                                   Core::Cloud::CloudTime::ToCloudTimestamp(settings.GroupTime()))
        .OrderBy("joined_at")
        .Limit(settings.Limit());
    // A leaderboard covers one game and one property, so each is wrapped in a list of one to fit
    // the mapper's arguments. The captures are copies and do not refer to settings.
    auto map = [mapper = _documentMapper, tournamentId = leaderboard.TournamentId(),
                seasonId = leaderboard.SeasonId(), gameId = leaderboard.GameId(),
                property = settings.GameProperty()](const Document& document) {
        return mapper->Map({document, tournamentId, seasonId, {gameId}, {property}});
    };
    auto reading = RemoteTournamentDocuments::ReadAll<RemoteTournamentPlayerProfile>(query, map);
    co_return co_await reading;
}

// Looks the entry up by its document id, so no filter or limit is needed. Games and properties are
// passed to the mapper as the caller listed them.
Platform::Async::Task<std::optional<RemoteTournamentPlayerProfile>>
RemoteTournamentsPlayersProfilesRepository::GetRemoteTournamentPlayerProfile(
    const GetRemoteTournamentPlayerProfileArgs& args) {
    auto query = _cloudStorage->CreateQuery(SeasonPlayerDocumentIds::Collection)
                     ->DocumentQuery(SeasonPlayerDocumentIds::Of(args.UserId, args.SeasonId));
    // Holds a copy of args, so the mapping does not depend on the caller's object while the read
    // is pending.
    auto map = [mapper = _documentMapper, args](const Document& document) {
        return mapper->Map({document, args.TournamentId, args.SeasonId, args.Games, args.GameProperties});
    };
    auto reading = RemoteTournamentDocuments::ReadOne<RemoteTournamentPlayerProfile>(query, map);
    co_return co_await reading;
}

namespace {
// One attempt: the join and every value it writes come from the entry this attempt read. The
// first join (an entry without one) takes the server's time when asked to, else the player's
// join time; an entry holding a join keeps it, and its result its creation time.
Platform::Async::Task<> WriteProfile(Core::Cloud::ICloudTransaction& transaction,
                                     std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> resultEditor,
                                     std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> profileEditor,
                                     CreateOrUpdateRemoteTournamentPlayerProfileArgs args,
                                     std::shared_ptr<std::vector<Core::Entities::UserGameStatisticsItem>> written) {
    // This reference stays valid across the co_await because args is a by-value parameter and
    // lives in the coroutine frame. Taking args by reference would tie it to the caller's object.
    const auto& player = args.TournamentPlayerProfile.TournamentPlayer();
    // The read has to come before the writes: both the merged statistics and the first join test
    // are worked out from the entry.
    auto reading = transaction.Get(SeasonPlayerDocumentIds::Collection,
                                   SeasonPlayerDocumentIds::Of(player.Player().UserId(), player.TournamentSeasonId()));
    auto entry = co_await reading;
    auto statistics =
        SeasonEntryMerge::Statistics(entry, args.TournamentPlayerProfile.UserGameStatistics(), args.GameProperties);
    // Decides all the time flags below. A first join with InvalidateJoinedAt gives the profile
    // true, false; a first join without it gives false, true; an entry that already has a join
    // gives false, false, so neither time is written over it.
    const bool firstJoin = !SeasonEntryMerge::HoldsJoin(entry);
    // The result is optional. When present it is written in the same transaction as the profile,
    // so the two are committed together or not at all.
    if (args.TournamentPlayerResult)
        transaction.Write(
            resultEditor->CreateDocument(*args.TournamentPlayerResult, firstJoin && args.InvalidateJoinedAt));
    // The statistics are passed as a copy here, as they are still needed for the caller after the
    // profile is made.
    auto profile = profileEditor->CreateDocument(Core::Entities::TournamentPlayerProfile(player, statistics),
                                                 firstJoin && args.InvalidateJoinedAt,
                                                 firstJoin && !args.InvalidateJoinedAt);
    transaction.Write(std::move(profile));
    *written = std::move(statistics);
}
}  // namespace

Platform::Async::Task<std::vector<Core::Entities::UserGameStatisticsItem>>
RemoteTournamentsPlayersProfilesRepository::CreateOrUpdateRemoteTournamentPlayerProfile(
    const CreateOrUpdateRemoteTournamentPlayerProfileArgs& args) {
    // Outlives the single attempt, whose locals are gone when it ends. The contents are meaningful
    // once the transaction has completed.
    auto written = std::make_shared<std::vector<Core::Entities::UserGameStatisticsItem>>();
    // The function may be called for more than one attempt, so it passes copies of its captures
    // and moves nothing out of them.
    auto running = _cloudStorage->RunTransaction(
        [resultEditor = _resultDocumentEditor, profileEditor = _profileDocumentEditor, args,
         written](Core::Cloud::ICloudTransaction& transaction) {
            return WriteProfile(transaction, resultEditor, profileEditor, args, written);
        });
    // A failed transaction throws here, so the caller gets no statistics that were not committed.
    co_await running;
    co_return *written;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
