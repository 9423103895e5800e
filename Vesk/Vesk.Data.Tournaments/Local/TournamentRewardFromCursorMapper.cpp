#include "Vesk/Vesk.Data.Tournaments/Local/TournamentRewardFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardOfRow.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentRewardFromCursorMapper::TournamentRewardFromCursorMapper(
    std::shared_ptr<RewardTypeMapper> rewardTypeMapper)
    : _rewardTypeMapper(std::move(rewardTypeMapper)) {
    if (!_rewardTypeMapper)
        throw Platform::ArgumentNullException("rewardTypeMapper");
}

Core::Entities::TournamentReward TournamentRewardFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return Core::Entities::TournamentReward(
        cursor.GetString("TOURNAMENT_ID"), cursor.GetString("GAME_ID"), cursor.GetString("GAME_PROPERTY_ID"),
        Core::Entities::RewardPlaceRange(cursor.GetInt("START_PLACE"), cursor.GetInt("END_PLACE")),
        RewardOfRow(cursor, *_rewardTypeMapper));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
