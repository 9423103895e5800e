/*
 * Input of the statistics fill-out, a plain struct whose fields the caller sets directly.
 */
#pragma once
#include <memory>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Remote {

struct FillOutRemoteUserGameStatisticsDocumentDraftCommandArgs {
    // Null by default; the command throws until a draft is set here.
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    // The struct's own copy, so later changes to the caller's list have no effect.
    std::vector<Core::Entities::UserGameStatisticsItem> GameStatistics;
    // Into "game_statistics_archive" instead of "game_statistics".
    bool Archive = false;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
