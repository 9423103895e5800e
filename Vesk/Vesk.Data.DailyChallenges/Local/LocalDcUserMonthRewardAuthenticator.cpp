/*
 * Creates and checks reward tokens, both over a LocalDcUserMonthRewardTokenSource built from the
 * month timestamp, so the two sides must keep using the same source.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardTokenSource.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

std::string LocalDcUserMonthRewardAuthenticator::CreateToken(std::int64_t monthTimestamp) const {
    return Core::Identifier::CreateToken(LocalDcUserMonthRewardTokenSource(monthTimestamp));
}

// The dirty flag is not part of the source, so updates of IS_DIRTY leave a token valid.
bool LocalDcUserMonthRewardAuthenticator::IsAuthentic(const LocalDcUserMonthReward& reward) const {
    return Core::Identifier::IsTokenValid(reward.Token(),
                                          LocalDcUserMonthRewardTokenSource(reward.MonthTimestamp()));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
