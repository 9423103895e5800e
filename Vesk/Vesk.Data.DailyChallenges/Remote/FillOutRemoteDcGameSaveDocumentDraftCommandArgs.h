/*
 * Hands a shared draft and a saved game, held by value, to the command that fills the draft's
 * "game" map.
 */
#pragma once
#include <memory>
#include <utility>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/DcGameSave.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

// The draft to fill and the record it is filled from.
class FillOutRemoteDcGameSaveDocumentDraftCommandArgs {
public:
    // Both arguments are taken by value and moved into place; a null draft passes here and throws
    // in Execute.
    FillOutRemoteDcGameSaveDocumentDraftCommandArgs(
        std::shared_ptr<Core::Cloud::IDocumentDraft> documentDraft, Core::Entities::DcGameSave record)
        : _documentDraft(std::move(documentDraft)), _record(std::move(record)) {}

    const std::shared_ptr<Core::Cloud::IDocumentDraft>& DocumentDraft() const { return _documentDraft; }
    const Core::Entities::DcGameSave& DcGameSave() const { return _record; }

private:
    std::shared_ptr<Core::Cloud::IDocumentDraft> _documentDraft;
    Core::Entities::DcGameSave _record;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
