#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

std::string LocalTournamentPlayerGameStatisticsItemAuthenticator::CreateToken(
    const Core::Entities::TournamentPlayerGameStatisticsItem& item) const {
    return Core::Identifier::CreateToken(CreateTokenSource(item));
}

bool LocalTournamentPlayerGameStatisticsItemAuthenticator::IsAuthentic(
    const LocalTournamentPlayerGameStatisticsItem& item) const {
    return Core::Identifier::IsTokenValid(item.Token(),
                                          CreateTokenSource(item.TournamentPlayerGameStatisticsItem()));
}

LocalTournamentPlayerGameStatisticsItemTokenSource
LocalTournamentPlayerGameStatisticsItemAuthenticator::CreateTokenSource(
    const Core::Entities::TournamentPlayerGameStatisticsItem& item) const {
    const auto& statistic = item.StatisticsItem();
    return LocalTournamentPlayerGameStatisticsItemTokenSource(
        item.TournamentId(), item.TournamentSeasonId(), statistic.GameId(),
        statistic.GamePropertyValue().GamePropertyId(), statistic.GamePropertyValue().PropertyValue());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
