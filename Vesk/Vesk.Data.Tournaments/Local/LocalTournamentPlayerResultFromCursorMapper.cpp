#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerResultFromCursorMapper::LocalTournamentPlayerResultFromCursorMapper(
    std::shared_ptr<ResultStateMapper> resultStateMapper)
    : _resultStateMapper(std::move(resultStateMapper)) {
    if (!_resultStateMapper)
        throw Platform::ArgumentNullException("resultStateMapper");
}

LocalTournamentPlayerResult LocalTournamentPlayerResultFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return LocalTournamentPlayerResult(ResultOfRow(cursor, *_resultStateMapper), cursor.GetString("TOKEN"),
                                       cursor.GetInt("IS_DIRTY") == 1);
}

Core::Entities::TournamentPlayerResult LocalTournamentPlayerResultFromCursorMapper::ResultOfRow(
    const Core::Database::ICursor& cursor, ResultStateMapper& resultStateMapper) {
    return Core::Entities::TournamentPlayerResult(
        cursor.GetString("USER_ID"), cursor.GetString("TOURNAMENT_ID"),
        cursor.GetString("TOURNAMENT_SEASON_ID"),
        resultStateMapper.Map(cursor.GetString("TOURNAMENT_PLAYER_RESULT_STATE_ID")),
        cursor.GetLong("CREATED_AT"), cursor.GetLong("UPDATED_AT"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
