#pragma once
// Tokens of reward rows, and whether a row is the one this device wrote. A reward of a type
// other than catalog item or currency raises NotImplementedException "{type} is not
// supported!" when its token is made or checked (an empty token is refused first).
#include <string>

#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerReward.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardTokenSource.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerRewardAuthenticator final : public ILocalTournamentPlayerRewardAuthenticator {
public:
    std::string CreateToken(const Core::Entities::PlainTournamentPlayerReward& reward) const override;
    bool IsAuthentic(const LocalTournamentPlayerReward& reward) const override;
    // Both forms give equal sources for the same reward.
    LocalTournamentPlayerRewardTokenSource CreateTokenSource(
        const Core::Entities::PlainTournamentPlayerReward& reward) const;
    LocalTournamentPlayerRewardTokenSource CreateTokenSource(
        const Core::Entities::TournamentPlayerReward& reward) const;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
