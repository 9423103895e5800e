#pragma once
// A TOURNAMENTS_PLAYERS_REWARDS row read back with its catalog item and currency: the reward,
// its dirty flag and its row token (the flag comes before the token here).
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardGroupId.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerReward {
public:
    LocalTournamentPlayerReward() = default;
    LocalTournamentPlayerReward(Core::Entities::TournamentPlayerReward tournamentPlayerReward, bool isDirty,
                                std::string token);

    const Core::Entities::TournamentPlayerReward& TournamentPlayerReward() const {
        return _tournamentPlayerReward;
    }
    bool IsDirty() const { return _isDirty; }
    const std::string& Token() const { return _token; }

    Core::Entities::TournamentPlayerRewardGroupId GetGroupId() const {
        return _tournamentPlayerReward.GetGroupId();
    }

    bool operator==(const LocalTournamentPlayerReward& other) const = default;
    // "'{reward}', '{True|False}', '{token}'", the token masked: text forms reach the log.
    std::string ToString() const;

private:
    Core::Entities::TournamentPlayerReward _tournamentPlayerReward;
    bool _isDirty = false;
    std::string _token;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
