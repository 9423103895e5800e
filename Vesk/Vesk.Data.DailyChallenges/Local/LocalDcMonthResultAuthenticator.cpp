#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultTokenSource.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

namespace {
LocalDcMonthResultTokenSource SourceOf(const Core::Entities::DcMonthResult& result) {
    return LocalDcMonthResultTokenSource(result.MonthTimestamp(), result.MonthId(), result.State(),
                                         result.DaysTotal(), result.DaysCompleted(), result.DaysInProgress());
}
}  // namespace

std::string LocalDcMonthResultAuthenticator::CreateToken(
    const Core::Entities::DcMonthResult& monthResult) const {
    return Core::Identifier::CreateToken(SourceOf(monthResult));
}

bool LocalDcMonthResultAuthenticator::IsAuthentic(const LocalDcMonthResult& localMonthResult) const {
    return Core::Identifier::IsTokenValid(localMonthResult.Token(),
                                          SourceOf(localMonthResult.DcMonthResult()));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
