/*
 * Keeps a shared draft together with a month summary, held by value, for the command that fills
 * the month document.
 */
#pragma once
#include <memory>
#include <utility>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummary.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

// The draft to fill and the record it is filled from.
class FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs {
public:
    FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs(
        std::shared_ptr<Core::Cloud::IDocumentDraft> documentDraft, Remote::RemoteDcMonthSummary record)
        : _documentDraft(std::move(documentDraft)), _record(std::move(record)) {}

    const std::shared_ptr<Core::Cloud::IDocumentDraft>& DocumentDraft() const { return _documentDraft; }
    // The type is written with its namespace because the accessor has the same name and would hide
    // it inside the class.
    const Remote::RemoteDcMonthSummary& RemoteDcMonthSummary() const { return _record; }

private:
    std::shared_ptr<Core::Cloud::IDocumentDraft> _documentDraft;
    Remote::RemoteDcMonthSummary _record;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
