#pragma once
// A TOURNAMENTS row with its schedule's IS_ACTIVE (HAS_SCHEDULE -1: no schedule, never active)
// and its last season (HAS_SEASON -1: none; else SEASON_ID, SEASON_INDEX, the season's state,
// GROUP_TIME_OFFSET and dates).
#include <memory>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/Tournament.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::Tournament> {
public:
    explicit TournamentFromCursorMapper(std::shared_ptr<SeasonStateMapper> seasonStateMapper);

    Core::Entities::Tournament Map(const Core::Database::ICursor& cursor) override;

private:
    std::shared_ptr<SeasonStateMapper> _seasonStateMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
