/*
 * Carries the draft to fill and the statistics to put in it.
 */
#pragma once
#include <memory>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs {
    // Must not be null: Execute throws ArgumentNullException before it sets anything.
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    std::vector<Core::Entities::UserGameStatisticsItem> GameStatistics;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
