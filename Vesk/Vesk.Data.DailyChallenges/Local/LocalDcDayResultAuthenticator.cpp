/*
 * Creates and checks the tokens of day rows. The entity overloads unpack the day key and progress
 * and pass them to the overloads taking plain values, which build the same token source for both
 * directions. That shared source is what lets a token created here verify later.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultTokenSource.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

std::string LocalDcDayResultAuthenticator::CreateToken(const Core::Entities::DcDayResult& dayResult) const {
    return CreateToken(dayResult.DayTimestamp(), dayResult.Progress());
}

// Day 86400 with progress 40 gives the source text "86400-40". Neither the dirty flag nor the
// timestamps of creation and update take part, so they can change without a new token.
std::string LocalDcDayResultAuthenticator::CreateToken(std::int64_t dayTimestamp,
                                                       std::int32_t progress) const {
    return Core::Identifier::CreateToken(LocalDcDayResultTokenSource(dayTimestamp, progress));
}

bool LocalDcDayResultAuthenticator::IsAuthentic(const LocalDcDayResult& localDayResult) const {
    const auto& result = localDayResult.DcDayResult();
    return IsAuthentic(result.DayTimestamp(), result.Progress(), localDayResult.Token());
}

// The source is rebuilt from the row's current values, so a progress changed without a new token
// no longer matches.
bool LocalDcDayResultAuthenticator::IsAuthentic(std::int64_t dayTimestamp, std::int32_t progress,
                                                const std::string& token) const {
    return Core::Identifier::IsTokenValid(token, LocalDcDayResultTokenSource(dayTimestamp, progress));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
