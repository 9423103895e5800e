/*
 * Copies a player's profile, season ids, join time and statistics into a draft, which is changed
 * in place and returned. Text fields go in when they are not empty, the join time depends on two
 * flags, and the update time is set on every run.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerProfileDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraftExtentions.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Cloud::CloudTime;
using Core::Cloud::IDocumentDraftExtentions;

FillOutRemotePlayerProfileDocumentDraftCommand::FillOutRemotePlayerProfileDocumentDraftCommand(
    std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> serializer)
    : _serializer(std::move(serializer)) {
    if (!_serializer)
        throw Platform::ArgumentNullException("serializer");
}

// Empty fields are left out, so a merge keeps what the document already holds.
std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemotePlayerProfileDocumentDraftCommand::Execute(
    const FillOutRemotePlayerProfileDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft;
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    const auto& player = args.Player;
    // The last argument decides whether the field is set. A player with a name but an empty
    // country gives a draft with "name" and no "country".
    IDocumentDraftExtentions::SetValueIf(*draft, "user_id", player.UserId(), !player.UserId().empty());
    IDocumentDraftExtentions::SetValueIf(*draft, "name", player.Name(), !player.Name().empty());
    IDocumentDraftExtentions::SetValueIf(*draft, "avatar", player.Avatar(), !player.Avatar().empty());
    IDocumentDraftExtentions::SetValueIf(*draft, "country", player.Country(), !player.Country().empty());
    IDocumentDraftExtentions::SetValueIf(*draft, "tournament_id", args.TournamentId,
                                         !args.TournamentId.empty());
    IDocumentDraftExtentions::SetValueIf(*draft, "season_id", args.SeasonId, !args.SeasonId.empty());
    // InvalidateJoinedAt wins when both flags are true, and JoinedAt is then ignored. With both
    // false "joined_at" is left out of the draft, so a merge keeps the join time already stored.
    if (args.InvalidateJoinedAt)
        draft->SetValue("joined_at", CloudTime::ServerTimestamp());
    else if (args.WriteJoinedAt)
        draft->SetValue("joined_at", CloudTime::ToCloudTimestamp(args.JoinedAt));
    draft->SetValue("updated_at", CloudTime::ServerTimestamp());
    SeasonPlayerStatisticsFields::Set(*draft, *_serializer, args.GameStatistics);
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
