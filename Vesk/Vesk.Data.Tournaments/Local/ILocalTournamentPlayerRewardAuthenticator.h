#pragma once
// Tokens of reward rows, and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerReward.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerReward.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentPlayerRewardAuthenticator {
public:
    virtual ~ILocalTournamentPlayerRewardAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::PlainTournamentPlayerReward& reward) const = 0;
    virtual bool IsAuthentic(const LocalTournamentPlayerReward& reward) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
