#pragma once
// A season result (as LocalTournamentPlayerResultFromCursorMapper reads it, without token and
// flag) with the reward row joined to it: HAS_REWARD -1 means none.
#include <memory>
#include <optional>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultReward.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentPlayerResultRewardFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::TournamentPlayerResultReward> {
public:
    TournamentPlayerResultRewardFromCursorMapper(std::shared_ptr<ResultStateMapper> resultStateMapper,
                                                 std::shared_ptr<RewardTypeMapper> rewardTypeMapper);

    Core::Entities::TournamentPlayerResultReward Map(const Core::Database::ICursor& cursor) override;
    std::optional<Core::Entities::TournamentPlayerReward> GetTournamentPlayerReward(
        const Core::Database::ICursor& cursor);

private:
    std::shared_ptr<ResultStateMapper> _resultStateMapper;
    std::shared_ptr<RewardTypeMapper> _rewardTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
