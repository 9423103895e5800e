#pragma once
// A TOURNAMENTS_PLAYERS_REWARDS row of the reward select, with its catalog item and currency
// when they are stored, its dirty flag and its token.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerReward.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using RewardTypeMapper = Core::IMapper<std::string, Core::Entities::RewardType>;

class LocalTournamentPlayerRewardFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalTournamentPlayerReward> {
public:
    explicit LocalTournamentPlayerRewardFromCursorMapper(std::shared_ptr<RewardTypeMapper> rewardTypeMapper);

    LocalTournamentPlayerReward Map(const Core::Database::ICursor& cursor) override;
    // The reward of the row without token and flag.
    static Core::Entities::TournamentPlayerReward RewardOfPlayerRow(const Core::Database::ICursor& cursor,
                                                                    RewardTypeMapper& rewardTypeMapper);

private:
    std::shared_ptr<RewardTypeMapper> _rewardTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
