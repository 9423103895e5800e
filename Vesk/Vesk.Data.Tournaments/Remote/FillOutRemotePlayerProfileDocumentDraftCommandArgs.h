#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/Player.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct FillOutRemotePlayerProfileDocumentDraftCommandArgs {
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    Core::Entities::Player Player;
    std::int64_t JoinedAt = 0;
    std::string TournamentId;
    std::string SeasonId;
    std::vector<Core::Entities::UserGameStatisticsItem> GameStatistics;
    // True on a first join: the cloud sets "joined_at" to its time of the write.
    bool InvalidateJoinedAt = false;
    // Otherwise, when true, "joined_at" takes the player's join time (an entry without the join).
    bool WriteJoinedAt = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
