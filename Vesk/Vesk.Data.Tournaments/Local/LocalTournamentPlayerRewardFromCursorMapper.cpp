/*
 * Turns one row of the reward select into a LocalTournamentPlayerReward, reading columns by name:
 * Map takes the reward itself from RewardOfPlayerRow and adds the dirty flag and the token.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardOfRow.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerRewardFromCursorMapper::LocalTournamentPlayerRewardFromCursorMapper(
    std::shared_ptr<RewardTypeMapper> rewardTypeMapper)
    : _rewardTypeMapper(std::move(rewardTypeMapper)) {
    // Tests the member, because the parameter was moved from and is null by this point.
    if (!_rewardTypeMapper)
        throw Platform::ArgumentNullException("rewardTypeMapper");
}

LocalTournamentPlayerReward LocalTournamentPlayerRewardFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    // The stored value 1 alone counts as dirty; 0 or another number gives a clean reward.
    return LocalTournamentPlayerReward(RewardOfPlayerRow(cursor, *_rewardTypeMapper),
                                       cursor.GetInt("IS_DIRTY") == 1, cursor.GetString("TOKEN"));
}

// Static and handed its type mapper, so the bare reward can be built without a mapper object.
Core::Entities::TournamentPlayerReward LocalTournamentPlayerRewardFromCursorMapper::RewardOfPlayerRow(
    const Core::Database::ICursor& cursor, RewardTypeMapper& rewardTypeMapper) {
    return Core::Entities::TournamentPlayerReward(
        cursor.GetString("USER_ID"), cursor.GetString("TOURNAMENT_ID"),
        cursor.GetString("TOURNAMENT_SEASON_ID"), cursor.GetString("GAME_ID"),
        cursor.GetString("GAME_PROPERTY_ID"), cursor.GetInt("PLACE"), RewardOfRow(cursor, rewardTypeMapper),
        cursor.GetLong("RECEIVED_AT"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
