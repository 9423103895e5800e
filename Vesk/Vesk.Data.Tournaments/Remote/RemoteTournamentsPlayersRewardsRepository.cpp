/*
 * Reads and writes the rewards a user won in tournament seasons. The name of a reward document is
 * built from the group's key, and both directions rely on it: a write puts the group under that
 * name, and a read checks a complete record against it. Reads go through a mapper and return dirty
 * records too, while writes collect drafts and send them in one batch.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersRewardsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsRewardsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DocumentIds.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentDocuments.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TrustedDocuments.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Scheme = Core::Cloud::Scheme::UsersTournamentsSeasonsRewardsScheme;
using Document = RemoteTournamentDocuments::Document;

// The checks run on the members, after the parameters have been moved into them.
RemoteTournamentsPlayersRewardsRepository::RemoteTournamentsPlayersRewardsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::shared_ptr<DocumentMapper> documentMapper,
    std::unique_ptr<FillOut> fillOut)
    : _cloudStorage(std::move(cloudStorage)),
      _documentMapper(std::move(documentMapper)),
      _fillOut(std::move(fillOut)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
    if (!_fillOut)
        throw Platform::ArgumentNullException("fillOut");
}

std::string RemoteTournamentsPlayersRewardsRepository::GetDocumentId(
    const Core::Entities::TournamentPlayerRewardKey& group) {
    // The ids are checked before they are joined, so a bad one raises an exception and does not
    // become part of a name. The place is a number and needs no such check.
    Core::Cloud::DocumentIds::Require(group.TournamentSeasonId(), "Season id");
    Core::Cloud::DocumentIds::Require(group.GameId(), "Game id");
    Core::Cloud::DocumentIds::Require(group.GamePropertyId(), "Game property id");
    // The place is what separates groups with the same season, game and property: places 1 and 2
    // give names that end in "-1" and "-2".
    return Scheme::GetDocumentId(group.TournamentSeasonId(), group.GameId(), group.GamePropertyId()) + "-" +
           std::to_string(group.Place());
}

Platform::Async::Task<std::vector<RemotePlainTournamentPlayerRewards>>
RemoteTournamentsPlayersRewardsRepository::GetRemoteTournamentPlayerRewards(const std::string& userId) {
    auto query = _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId));
    // The owner is checked for dirty records as well. The dirty test then comes before
    // GetDocumentId, which throws on an empty id and would otherwise fail on an incomplete record.
    auto map = [mapper = _documentMapper,
                userId](const Document& document) -> std::optional<RemotePlainTournamentPlayerRewards> {
        auto record = mapper->Map(document);
        const auto& group = record.PlainTournamentPlayerRewards();
        if (!TrustedDocuments::Names(userId, group.UserId(), "Reward owner"))
            return std::nullopt;
        // A dirty record may lack an id and is never stored; only a complete one is checked
        // against its name.
        if (!record.IsDirty() &&
            !TrustedDocuments::Names(document->GetDocumentId(), GetDocumentId(group), "Reward"))
            return std::nullopt;
        // A dirty record of the right owner gets this far with its flag still set, so the caller
        // has to look at IsDirty.
        return record;
    };
    auto reading = RemoteTournamentDocuments::ReadAll<RemotePlainTournamentPlayerRewards>(query, map);
    co_return co_await reading;
}

// Every draft is made before the batch goes out, so a failing draft sends nothing.
Platform::Async::Task<>
RemoteTournamentsPlayersRewardsRepository::CreateOrUpdateRemoteTournamentPlayerRewards(
    const CreateOrUpdateRemoteTournamentPlayerRewardsArgs& args) {
    std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> drafts;
    drafts.reserve(args.ListOfPlainTournamentPlayerRewards.size());
    // A bad id in one group throws here, out of the call, and the groups before it are not sent
    // either.
    for (const auto& group : args.ListOfPlainTournamentPlayerRewards) {
        // The path comes from the group's own user id, so one batch may hold rewards of several
        // users.
        auto draft = _cloudStorage->CreateDocumentDraft(Scheme::GetCollectionPath(group.UserId()),
                                                        GetDocumentId(group));
        // The name depends on the key alone, so writing a group again lands on the same document
        // and overwrites it.
        draft->SetOverwriteExistingDocument(true);
        // The batch takes the draft that the command returns, not the local one passed to it.
        drafts.push_back(
            _fillOut->Execute({draft, group.UserId(), group.TournamentId(), group.TournamentSeasonId(),
                               group.GameId(), group.GamePropertyId(), group.Place(), group.Rewards()}));
    }
    // The storage's own task is handed on, so sending errors reach the caller when it is awaited.
    return _cloudStorage->WriteDocuments(std::move(drafts));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
