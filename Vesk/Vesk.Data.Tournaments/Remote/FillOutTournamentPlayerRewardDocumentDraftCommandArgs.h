/*
 * Carries the draft and the values for one season reward document.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/PlainReward.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct FillOutTournamentPlayerRewardDocumentDraftCommandArgs {
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    std::string UserId;
    std::string TournamentId;
    std::string TournamentSeasonId;
    std::string GameId;
    std::string GamePropertyId;
    // Written as it stands, so a caller that leaves it unset stores a place of 0.
    std::int32_t Place = 0;
    // May be empty; the draft then gets an empty list.
    std::vector<Core::Entities::PlainReward> RemoteRewards;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
