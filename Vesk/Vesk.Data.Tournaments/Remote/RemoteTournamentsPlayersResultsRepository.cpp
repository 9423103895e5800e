/*
 * Reads and writes a user's season results. A read narrows the user's collection by season and by
 * states when these are given, then maps the documents and turns away those whose contents
 * disagree with where they are kept. A write turns the results into drafts and sends them as one
 * batch, without reading what is stored.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersResultsRepository.h"

#include <set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsResultsScheme.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentDocuments.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TrustedDocuments.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Scheme = Core::Cloud::Scheme::UsersTournamentsSeasonsResultsScheme;
using Document = RemoteTournamentDocuments::Document;

// Two mappers work in opposite directions here: one turns documents into results, the other turns
// states into the texts that the query compares with.
RemoteTournamentsPlayersResultsRepository::RemoteTournamentsPlayersResultsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::shared_ptr<DocumentMapper> documentMapper,
    std::shared_ptr<StateMapper> stateMapper,
    std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> documentEditor)
    : _cloudStorage(std::move(cloudStorage)),
      _documentMapper(std::move(documentMapper)),
      _stateMapper(std::move(stateMapper)),
      _documentEditor(std::move(documentEditor)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
    if (!_documentEditor)
        throw Platform::ArgumentNullException("documentEditor");
}

Platform::Async::Task<std::vector<RemoteTournamentPlayerResult>>
RemoteTournamentsPlayersResultsRepository::GetRemoteTournamentPlayerResults(
    const GetRemoteTournamentPlayerResultsArgs& args) {
    auto query = _cloudStorage->CreateQuery(Scheme::GetCollectionPath(args.UserId));
    // Both filters are optional and add up: with a season and states given, a result must match
    // the season and one of the states.
    if (args.HasSeasonId())
        query->WhereEqualTo(Scheme::SeasonId, args.SeasonId);
    if (args.HasStates()) {
        // A set, so that states sharing one text put it into the filter once. Three states of
        // which two map to the same text give two values.
        std::set<std::string> texts;
        for (auto state : *args.States)
            texts.insert(_stateMapper->Map(state));
        query->WhereIn(Scheme::State, std::vector<Platform::Cloud::Value>(texts.begin(), texts.end()));
    }
    // The return type is spelled out because the lambda returns both nullopt and a record, which
    // could not be deduced as one type.
    auto map = [mapper = _documentMapper, userId = args.UserId](
                   const Document& document) -> std::optional<RemoteTournamentPlayerResult> {
        auto record = mapper->Map(document);
        const auto& result = record.TournamentPlayerResult();
        // The owner must be the user whose collection was read, and the document's id must be the
        // result's season id. If either differs, nullopt is returned in place of the record.
        if (!TrustedDocuments::Names(userId, result.UserId(), "Result owner") ||
            !TrustedDocuments::Names(document->GetDocumentId(), result.TournamentSeasonId(), "Result season"))
            return std::nullopt;
        return record;
    };
    auto reading = RemoteTournamentDocuments::ReadAll<RemoteTournamentPlayerResult>(query, map);
    co_return co_await reading;
}

// Every draft is made before the batch goes out: an unsupported state throws from this call
// and nothing is sent.
Platform::Async::Task<>
RemoteTournamentsPlayersResultsRepository::CreateOrUpdateRemoteTournamentPlayerResults(
    const CreateOrUpdateRemoteTournamentPlayerResultsArgs& args) {
    // This is a plain function and not a coroutine, so the loop has finished with args by the time
    // the task is returned.
    std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> drafts;
    drafts.reserve(args.Results.size());
    // The one InvalidateCreatedAt flag applies to the whole batch; results that need different
    // treatment must go in separate calls.
    for (const auto& result : args.Results)
        drafts.push_back(_documentEditor->CreateDocument(result, args.InvalidateCreatedAt));
    // An empty list of results still reaches the storage, as an empty batch.
    return _cloudStorage->WriteDocuments(std::move(drafts));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
