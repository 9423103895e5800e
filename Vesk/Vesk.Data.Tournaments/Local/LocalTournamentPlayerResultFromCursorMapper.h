#pragma once
// A TOURNAMENTS_PLAYERS_RESULTS row with its token and dirty flag. An unknown state id fails
// the read with the state mapper's error.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using ResultStateMapper = Core::IMapper<std::string, Core::Entities::TournamentPlayerResultState>;

class LocalTournamentPlayerResultFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalTournamentPlayerResult> {
public:
    explicit LocalTournamentPlayerResultFromCursorMapper(
        std::shared_ptr<ResultStateMapper> resultStateMapper);

    LocalTournamentPlayerResult Map(const Core::Database::ICursor& cursor) override;
    // The result of the row without token and flag.
    static Core::Entities::TournamentPlayerResult ResultOfRow(const Core::Database::ICursor& cursor,
                                                              ResultStateMapper& resultStateMapper);

private:
    std::shared_ptr<ResultStateMapper> _resultStateMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
