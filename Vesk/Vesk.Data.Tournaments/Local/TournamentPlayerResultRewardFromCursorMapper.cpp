#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultRewardFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentPlayerResultRewardFromCursorMapper::TournamentPlayerResultRewardFromCursorMapper(
    std::shared_ptr<ResultStateMapper> resultStateMapper, std::shared_ptr<RewardTypeMapper> rewardTypeMapper)
    : _resultStateMapper(std::move(resultStateMapper)), _rewardTypeMapper(std::move(rewardTypeMapper)) {
    if (!_resultStateMapper)
        throw Platform::ArgumentNullException("resultStateMapper");
    if (!_rewardTypeMapper)
        throw Platform::ArgumentNullException("rewardTypeMapper");
}

Core::Entities::TournamentPlayerResultReward TournamentPlayerResultRewardFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return Core::Entities::TournamentPlayerResultReward(
        LocalTournamentPlayerResultFromCursorMapper::ResultOfRow(cursor, *_resultStateMapper),
        GetTournamentPlayerReward(cursor));
}

std::optional<Core::Entities::TournamentPlayerReward>
TournamentPlayerResultRewardFromCursorMapper::GetTournamentPlayerReward(
    const Core::Database::ICursor& cursor) {
    if (cursor.GetLong("HAS_REWARD") == -1)
        return std::nullopt;
    return LocalTournamentPlayerRewardFromCursorMapper::RewardOfPlayerRow(cursor, *_rewardTypeMapper);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
