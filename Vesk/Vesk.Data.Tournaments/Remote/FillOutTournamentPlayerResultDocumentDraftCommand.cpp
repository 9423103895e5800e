/*
 * Fills a draft from a player's season result: owner, tournament, season, state text and the
 * cloud's write times. The state text comes from the mapper given to the constructor, and the
 * caller's draft is both changed and returned.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerResultDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsResultsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Cloud::CloudTime;
using Scheme = Core::Cloud::Scheme::UsersTournamentsSeasonsResultsScheme;

FillOutTournamentPlayerResultDocumentDraftCommand::FillOutTournamentPlayerResultDocumentDraftCommand(
    std::shared_ptr<StateMapper> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

// The result's own times are never sent: the cloud's times of the writes replace them.
std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutTournamentPlayerResultDocumentDraftCommand::Execute(
    const FillOutTournamentPlayerResultDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft;
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    const auto& result = args.Result;
    auto state = _stateMapper->Map(result.State());
    // These ids are set even when empty, unlike those of the profile draft. Reading results back
    // leaves out a document whose user or season differs from its path, so they must agree with
    // the path written to.
    draft->SetValue(Scheme::OwnerId, result.UserId());
    draft->SetValue(Scheme::TournamentId, result.TournamentId());
    draft->SetValue(Scheme::SeasonId, result.TournamentSeasonId());
    draft->SetValue(Scheme::State, state);
    draft->SetValue(Scheme::UpdatedAt, CloudTime::ServerTimestamp());
    // When the flag is false the field is absent from the draft, so a merge keeps the stored
    // creation time.
    if (args.InvalidateCreatedAt)
        draft->SetValue(Scheme::CreatedAt, CloudTime::ServerTimestamp());
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
