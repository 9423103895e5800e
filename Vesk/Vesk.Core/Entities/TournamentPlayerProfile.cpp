#include "Vesk/Vesk.Core/Entities/TournamentPlayerProfile.h"

#include <fmt/format.h>
#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerProfile::TournamentPlayerProfile(
    Entities::TournamentPlayer tournamentPlayer,
    std::vector<Entities::UserGameStatisticsItem> userGameStatistics)
    : _tournamentPlayer(std::move(tournamentPlayer)), _userGameStatistics(std::move(userGameStatistics)) {}

bool TournamentPlayerProfile::operator==(const TournamentPlayerProfile& other) const {
    return _tournamentPlayer == other._tournamentPlayer;
}

std::int32_t TournamentPlayerProfile::GetHashCode() const {
    return EntityHash(0x559BBB5Cu).Add(_tournamentPlayer).Value();
}

std::string TournamentPlayerProfile::ToString() const {
    std::string items;
    for (const auto& item : _userGameStatistics) {
        if (!items.empty())
            items += ", ";
        items += item.ToString();
    }
    return fmt::format("'{0}', {1}, '{2}'", _tournamentPlayer.ToString(), _userGameStatistics.size(), items);
}

}  // namespace Korvashane::Vesk::Core::Entities
