#pragma once
// Tokens of tournament statistics rows, and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemTokenSource.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerGameStatisticsItemAuthenticator final
    : public ILocalTournamentPlayerGameStatisticsItemAuthenticator {
public:
    std::string CreateToken(const Core::Entities::TournamentPlayerGameStatisticsItem& item) const override;
    bool IsAuthentic(const LocalTournamentPlayerGameStatisticsItem& item) const override;

private:
    LocalTournamentPlayerGameStatisticsItemTokenSource CreateTokenSource(
        const Core::Entities::TournamentPlayerGameStatisticsItem& item) const;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
