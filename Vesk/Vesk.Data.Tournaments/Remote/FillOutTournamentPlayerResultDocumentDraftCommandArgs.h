#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct FillOutTournamentPlayerResultDocumentDraftCommandArgs {
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    Core::Entities::TournamentPlayerResult Result;
    // True: the cloud sets "created_at" to its time of the write.
    bool InvalidateCreatedAt = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
