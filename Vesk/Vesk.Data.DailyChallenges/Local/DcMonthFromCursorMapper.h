#pragma once
// A month of the catalog joined with its reward item.
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonth.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class DcMonthFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, Core::Entities::DcMonth> {
public:
    Core::Entities::DcMonth Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
