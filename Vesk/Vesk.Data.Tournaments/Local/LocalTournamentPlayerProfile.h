#pragma once
// A season's player with every statistic of that player in the season. The list is shared
// between copies; it takes no part in equality.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayer.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerProfile {
public:
    using Statistics = std::vector<LocalTournamentPlayerGameStatisticsItem>;

    LocalTournamentPlayerProfile();
    // A null list reads as an empty one.
    LocalTournamentPlayerProfile(Local::LocalTournamentPlayer localTournamentPlayer,
                                 std::shared_ptr<const Statistics> userGameStatistics);

    const Local::LocalTournamentPlayer& LocalTournamentPlayer() const { return _localTournamentPlayer; }
    const Statistics& UserGameStatistics() const { return *_userGameStatistics; }

    const std::string& UserId() const { return TournamentPlayer().Player().UserId(); }
    const Core::Entities::TournamentPlayer& TournamentPlayer() const {
        return _localTournamentPlayer.TournamentPlayer();
    }

    bool operator==(const LocalTournamentPlayerProfile& other) const {
        return TournamentPlayer() == other.TournamentPlayer();
    }
    std::int32_t GetHashCode() const { return TournamentPlayer().GetHashCode(); }
    std::string ToString() const;

private:
    Local::LocalTournamentPlayer _localTournamentPlayer;
    std::shared_ptr<const Statistics> _userGameStatistics;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
