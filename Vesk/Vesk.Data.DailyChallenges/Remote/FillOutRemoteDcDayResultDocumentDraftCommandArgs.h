/*
 * Carries one shared draft and one day result, held by value, to the command that fills the first
 * from the second.
 */
#pragma once
#include <memory>
#include <utility>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/DcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

// The draft to fill and the record it is filled from.
class FillOutRemoteDcDayResultDocumentDraftCommandArgs {
public:
    // Takes a null draft without complaint; Execute is where it fails.
    FillOutRemoteDcDayResultDocumentDraftCommandArgs(
        std::shared_ptr<Core::Cloud::IDocumentDraft> documentDraft, Core::Entities::DcDayResult record)
        : _documentDraft(std::move(documentDraft)), _record(std::move(record)) {}

    const std::shared_ptr<Core::Cloud::IDocumentDraft>& DocumentDraft() const { return _documentDraft; }
    // Refers into this object, so it must not outlive the args.
    const Core::Entities::DcDayResult& DcDayResult() const { return _record; }

private:
    std::shared_ptr<Core::Cloud::IDocumentDraft> _documentDraft;
    Core::Entities::DcDayResult _record;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
