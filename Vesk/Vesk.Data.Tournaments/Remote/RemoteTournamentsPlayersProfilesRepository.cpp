#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersProfilesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentDocuments.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerDocumentIds.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Document = RemoteTournamentDocuments::Document;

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

Platform::Async::Task<std::vector<RemoteTournamentPlayerProfile>>
RemoteTournamentsPlayersProfilesRepository::GetRemoteTournamentPlayersProfiles(
    const TournamentLeaderboardResultSettings& settings) {
    const auto& leaderboard = settings.TournamentLeaderboardSettings();
    auto query = _cloudStorage->CreateQuery(SeasonPlayerDocumentIds::Collection);
    query->WhereEqualTo("season_id", leaderboard.SeasonId())
        .WhereGreaterThanOrEqualTo("joined_at",
                                   Core::Cloud::CloudTime::ToCloudTimestamp(settings.GroupTime()))
        .OrderBy("joined_at")
        .Limit(settings.Limit());
    auto map = [mapper = _documentMapper, tournamentId = leaderboard.TournamentId(),
                seasonId = leaderboard.SeasonId(), gameId = leaderboard.GameId(),
                property = settings.GameProperty()](const Document& document) {
        return mapper->Map({document, tournamentId, seasonId, {gameId}, {property}});
    };
    auto reading = RemoteTournamentDocuments::ReadAll<RemoteTournamentPlayerProfile>(query, map);
    co_return co_await reading;
}

Platform::Async::Task<std::optional<RemoteTournamentPlayerProfile>>
RemoteTournamentsPlayersProfilesRepository::GetRemoteTournamentPlayerProfile(
    const GetRemoteTournamentPlayerProfileArgs& args) {
    auto query = _cloudStorage->CreateQuery(SeasonPlayerDocumentIds::Collection)
                     ->DocumentQuery(SeasonPlayerDocumentIds::Of(args.UserId, args.SeasonId));
    auto map = [mapper = _documentMapper, args](const Document& document) {
        return mapper->Map({document, args.TournamentId, args.SeasonId, args.Games, args.GameProperties});
    };
    auto reading = RemoteTournamentDocuments::ReadOne<RemoteTournamentPlayerProfile>(query, map);
    co_return co_await reading;
}

// Both drafts are made before anything is sent, so a failing draft throws from this call and
// writes nothing.
Platform::Async::Task<>
RemoteTournamentsPlayersProfilesRepository::CreateOrUpdateRemoteTournamentPlayerProfile(
    const CreateOrUpdateRemoteTournamentPlayerProfileArgs& args) {
    auto result = _resultDocumentEditor->CreateDocument(args.TournamentPlayerResult, args.InvalidateJoinedAt);
    auto profile =
        _profileDocumentEditor->CreateDocument(args.TournamentPlayerProfile, args.InvalidateJoinedAt,
                                               args.WriteJoinedAt);
    return _cloudStorage->WriteDocuments({std::move(result), std::move(profile)});
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
