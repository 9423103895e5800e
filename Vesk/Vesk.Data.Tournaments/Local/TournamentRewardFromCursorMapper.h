#pragma once
// A TOURNAMENTS_LEADERBOARDS_REWARDS row: leaderboard, place range (START_PLACE, END_PLACE) and
// the reward with its catalog item and currency when they are stored.
#include <memory>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentReward.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentRewardFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::TournamentReward> {
public:
    explicit TournamentRewardFromCursorMapper(std::shared_ptr<RewardTypeMapper> rewardTypeMapper);

    Core::Entities::TournamentReward Map(const Core::Database::ICursor& cursor) override;

private:
    std::shared_ptr<RewardTypeMapper> _rewardTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
