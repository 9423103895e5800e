/*
 * Copies a day result into the caller's draft, using field names that the day document mapper
 * reads back, and returns that same draft.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcDayResultDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Core::Cloud::CloudTime;

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteDcDayResultDocumentDraftCommand::Execute(
    const FillOutRemoteDcDayResultDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft();
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    const auto& result = args.DcDayResult();
    // Stored for the document itself; the day document mapper does not read it back.
    draft->SetValue("id", draft->GetDocumentId());
    draft->SetValue("day", CloudTime::ToCloudTimestamp(result.DayTimestamp()));
    draft->SetValue("owner_id", result.UserId());
    draft->SetValue("progress", result.Progress());
    draft->SetValue("created_at", CloudTime::ToCloudTimestamp(result.CreatedAt()));
    // The record's own update time is left out in favour of the server timestamp.
    draft->SetValue("updated_at", CloudTime::ServerTimestamp());
    return draft;
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
