#pragma once
// A reward row as it is written: the reward reduced to ids, its row token and its dirty flag.
#include <string>

#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerReward.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalPlainTournamentPlayerReward {
public:
    LocalPlainTournamentPlayerReward() = default;
    LocalPlainTournamentPlayerReward(Core::Entities::PlainTournamentPlayerReward plainTournamentPlayerReward,
                                     std::string token, bool isDirty);

    const Core::Entities::PlainTournamentPlayerReward& PlainTournamentPlayerReward() const {
        return _plainTournamentPlayerReward;
    }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    bool operator==(const LocalPlainTournamentPlayerReward& other) const = default;
    // "'{reward}', '{masked token}', '{is dirty}'".
    std::string ToString() const;

private:
    Core::Entities::PlainTournamentPlayerReward _plainTournamentPlayerReward;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
