/*
 * Reads tournament seasons, either one by its id or the latest one of a tournament that has left
 * state None. Both reads use the same map function, which marks a season dirty when its id differs
 * from the document's. The caller therefore has to check the flag on what it gets.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsSeasonsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentDocuments.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TrustedDocuments.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentSeasonState;

namespace {
// Both reads must query the same collection, so its name is kept in one place.
constexpr const char* Collection = "vesk_tournaments_seasons";

// The season of a document, dirty unless it is the season its document id names.
auto TrustedSeason(std::shared_ptr<RemoteTournamentsSeasonsRepository::DocumentMapper> mapper) {
    // Captures the mapper by value, as the lambda is returned and outlives this function's
    // parameter.
    return [mapper](const RemoteTournamentDocuments::Document& document) {
        auto record = mapper->Map(document);
        if (record.IsDirty() ||
            TrustedDocuments::Names(document->GetDocumentId(), record.Season().Id(), "Season"))
            return record;
        // Keeps the season's data, its state included, so the search for the latest season still
        // works on a record marked dirty.
        return RemoteTournamentSeason(record.Season(), true);
    };
}
}  // namespace

// The state mapper is checked like the others although the reads here do not call it.
RemoteTournamentsSeasonsRepository::RemoteTournamentsSeasonsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<StateMapper> stateMapper,
    std::shared_ptr<DocumentMapper> documentMapper)
    : _cloudStorage(std::move(cloudStorage)),
      _stateMapper(std::move(stateMapper)),
      _documentMapper(std::move(documentMapper)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
}

Platform::Async::Task<std::optional<RemoteTournamentSeason>>
RemoteTournamentsSeasonsRepository::GetRemoteTournamentSeason(const std::string& seasonId) {
    // The season id is the document id, so this is a direct lookup.
    auto query = _cloudStorage->CreateQuery(Collection)->DocumentQuery(seasonId);
    auto map = TrustedSeason(_documentMapper);
    auto reading = RemoteTournamentDocuments::ReadOne<RemoteTournamentSeason>(query, map);
    co_return co_await reading;
}

// Of the two newest seasons, the first that is not in state None: the newest may still be
// being set up.
Platform::Async::Task<std::optional<RemoteTournamentSeason>>
RemoteTournamentsSeasonsRepository::GetLastRemoteTournamentSeason(const std::string& tournamentId) {
    auto query = _cloudStorage->CreateQuery(Collection);
    // Two are enough to step over one newest season in state None. With index 7 in None and index
    // 6 in another state, 6 is returned.
    query->WhereEqualTo("tournament_id", tournamentId).OrderByDescending("index").Limit(2);
    auto map = TrustedSeason(_documentMapper);
    auto reading = RemoteTournamentDocuments::ReadAll<RemoteTournamentSeason>(query, map);
    auto seasons = co_await reading;
    // The order of the query matters here: the first match is the one with the higher index.
    for (auto& season : seasons) {
        // Only None is passed over. A season in state Unknown, or one marked dirty, can be
        // returned.
        if (season.Season().State() != TournamentSeasonState::None)
            co_return std::move(season);
    }
    // Reached when no season was read or when those read are all in state None; older seasons are
    // not searched.
    co_return std::nullopt;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
