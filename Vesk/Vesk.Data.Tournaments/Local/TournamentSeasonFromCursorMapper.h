#pragma once
// A TOURNAMENTS_SEASONS row. An unknown state id (among them "none") fails the read.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeason.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using SeasonStateMapper = Core::IMapper<std::string, Core::Entities::TournamentSeasonState>;

class TournamentSeasonFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::TournamentSeason> {
public:
    explicit TournamentSeasonFromCursorMapper(std::shared_ptr<SeasonStateMapper> seasonStateMapper);

    Core::Entities::TournamentSeason Map(const Core::Database::ICursor& cursor) override;

private:
    std::shared_ptr<SeasonStateMapper> _seasonStateMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
