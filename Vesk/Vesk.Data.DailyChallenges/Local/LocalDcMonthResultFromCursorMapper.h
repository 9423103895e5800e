#pragma once
// A month row, its state read through the text-to-state mapper (an unknown state text fails
// the read with that mapper's error).
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthResultFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalDcMonthResult> {
public:
    explicit LocalDcMonthResultFromCursorMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> stateMapper);

    LocalDcMonthResult Map(const Core::Database::ICursor& cursor) override;
    // The month part of a row, shared with the summaries' mapper.
    static LocalDcMonthResult MapMonth(const Core::Database::ICursor& cursor,
                                       Core::IMapper<std::string, Core::Entities::DcMonthState>& stateMapper);

private:
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
