#pragma once
// The TOURNAMENTS_SCHEDULES rows, copies of the published schedules.
#include "Vesk/Vesk.Core/Entities/TournamentSchedule.h"

namespace Korvashane::Vesk::Data::Tournaments {

class ITournamentsSchedulesRepository {
public:
    virtual ~ITournamentsSchedulesRepository() = default;
    // Inserts the schedule or replaces every column of the stored one. A period or duration
    // type without an entry id raises before anything is written; a schedule of a tournament
    // that is not stored is refused by the database and left unwritten.
    virtual void AddOrUpdateTournamentSchedule(const Core::Entities::TournamentSchedule& schedule) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
