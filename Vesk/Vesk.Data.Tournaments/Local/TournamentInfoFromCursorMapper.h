#pragma once
// A tournament's texts (NAME, DESCRIPTION, ANNOUNCE) with its details (COVER, ICON, PRIORITY).
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentInfo.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentInfoFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::TournamentInfo> {
public:
    Core::Entities::TournamentInfo Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
