#pragma once
// A TOURNAMENTS_LEADERBOARDS row. An unknown sorting order id fails the read.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentLeaderboard.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using SortingOrderMapper = Core::IMapper<std::string, Core::Entities::SortingOrder>;

class TournamentLeaderboardFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::TournamentLeaderboard> {
public:
    explicit TournamentLeaderboardFromCursorMapper(std::shared_ptr<SortingOrderMapper> sortingOrderMapper);

    Core::Entities::TournamentLeaderboard Map(const Core::Database::ICursor& cursor) override;

private:
    std::shared_ptr<SortingOrderMapper> _sortingOrderMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
