#pragma once
// A day row of the day-results select; HasGameSave comes from the joined game save (its row
// id, read whole, or -1).
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcDayResultFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalDcDayResult> {
public:
    LocalDcDayResult Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
