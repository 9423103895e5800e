#pragma once
// Tokens of tournament statistics rows, and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemTokenSource.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerGameStatisticsItemAuthenticator {
public:
    static std::string CreateToken(const Core::Entities::TournamentPlayerGameStatisticsItem& item);
    static bool IsAuthentic(const LocalTournamentPlayerGameStatisticsItem& item);

private:
    static LocalTournamentPlayerGameStatisticsItemTokenSource CreateTokenSource(
        const Core::Entities::TournamentPlayerGameStatisticsItem& item);
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
