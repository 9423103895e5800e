#pragma once
// Tokens of tournament statistics rows, and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentPlayerGameStatisticsItemAuthenticator {
public:
    virtual ~ILocalTournamentPlayerGameStatisticsItemAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::TournamentPlayerGameStatisticsItem& item) const = 0;
    virtual bool IsAuthentic(const LocalTournamentPlayerGameStatisticsItem& item) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
