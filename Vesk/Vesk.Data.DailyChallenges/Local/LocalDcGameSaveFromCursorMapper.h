#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSave.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

// A DAILY_CHALLENGES_GAMES_SAVES row.
class LocalDcGameSaveFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, LocalDcGameSave> {
public:
    LocalDcGameSave Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
