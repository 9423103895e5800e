/*
 * Writes a month summary into the fields of its month document and returns the caller's draft. The
 * constructor takes the mapper for the state's text; Execute checks the draft, works out the
 * status text and the calendar date, and only then sets the fields.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcMonthSummaryDocumentDraftCommand.h"

#include <chrono>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Core::Cloud::CloudTime;

FillOutRemoteDcMonthSummaryDocumentDraftCommand::FillOutRemoteDcMonthSummaryDocumentDraftCommand(
    std::unique_ptr<Core::IMapper<Core::Entities::DcMonthState, std::string>> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    // Tests the member, because the parameter is already empty after the move.
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteDcMonthSummaryDocumentDraftCommand::Execute(
    const FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft();
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    const auto& summary = args.RemoteDcMonthSummary();
    const auto& result = summary.DcMonthResult();
    // Mapped ahead of the first SetValue, because the draft is shared with the caller and a
    // throwing mapper would otherwise leave it half filled.
    auto status = _stateMapper->Map(result.State());
    // Floored to whole days because year_month_day is built from a day count: any time on 1 March
    // 2024 gives the year 2024.
    std::chrono::year_month_day date(
        std::chrono::floor<std::chrono::days>(Core::UnixTime::GetDateTime(result.MonthTimestamp())));
    draft->SetValue("id", draft->GetDocumentId());
    draft->SetValue("month", result.MonthId());
    draft->SetValue("owner_id", result.UserId());
    draft->SetValue("year", static_cast<std::int32_t>(static_cast<int>(date.year())));
    // The month's number of days, both ways: no time is stored in this field.
    draft->SetValue("last_logged_at", result.DaysTotal());
    draft->SetValue("days_completed", result.DaysCompleted());
    draft->SetValue("days_in_progress", result.DaysInProgress());
    draft->SetValue("reward_taken", summary.IsRewardTaken());
    draft->SetValue("status", status);
    draft->SetValue("created_at", CloudTime::ToCloudTimestamp(result.CreatedAt()));
    draft->SetValue("updated_at", CloudTime::ServerTimestamp());
    return draft;
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
