#pragma once
// A TOURNAMENTS_SCHEDULES row. An unknown period or duration type id fails the read.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSchedule.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using PeriodMapper = Core::IMapper<std::string, Core::Entities::TournamentPeriod>;
using DurationTypeMapper = Core::IMapper<std::string, Core::Entities::TournamentSeasonDurationType>;

class TournamentScheduleFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::TournamentSchedule> {
public:
    TournamentScheduleFromCursorMapper(std::shared_ptr<PeriodMapper> periodMapper,
                                       std::shared_ptr<DurationTypeMapper> durationTypeMapper);

    Core::Entities::TournamentSchedule Map(const Core::Database::ICursor& cursor) override;

private:
    std::shared_ptr<PeriodMapper> _periodMapper;
    std::shared_ptr<DurationTypeMapper> _durationTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
