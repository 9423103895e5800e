/*
 * Creates tokens for statistics and checks stored ones. Every overload narrows its argument down
 * to a game id and a property value, and SourceOf turns these into the token source that
 * Core::Identifier works on. Creation and check share that one step, so both cover the same
 * fields.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemTokenSource.h"

namespace Korvashane::Vesk::Data::Users::Local {

namespace {
// The one place that picks the guarded fields. A change here alters what new tokens cover and also
// how stored tokens are checked.
LocalUserGameStatisticsItemTokenSource SourceOf(const std::string& gameTypeId,
                                                const Core::Properties::GamePropertyValue& value) {
    return LocalUserGameStatisticsItemTokenSource(gameTypeId, value.GamePropertyId(), value.PropertyValue());
}
}  // namespace

// The item's user id is dropped here, so equal values of two users in one game give the same
// source.
std::string LocalUserGameStatisticsItemAuthenticator::CreateToken(
    const Core::Entities::UserGameStatisticsItem& statisticsItem) const {
    return CreateToken(statisticsItem.GameId(), statisticsItem.GamePropertyValue());
}

std::string LocalUserGameStatisticsItemAuthenticator::CreateToken(
    const std::string& gameTypeId, const Core::Properties::GamePropertyValue& gamePropertyValue) const {
    return Core::Identifier::CreateToken(SourceOf(gameTypeId, gamePropertyValue));
}

// Checks the row against the token it carries; the dirty flag plays no part.
bool LocalUserGameStatisticsItemAuthenticator::IsAuthentic(
    const LocalUserGameStatisticsItem& localItem) const {
    return IsAuthentic(localItem.StatisticsItem(), localItem.Token());
}

bool LocalUserGameStatisticsItemAuthenticator::IsAuthentic(
    const Core::Entities::UserGameStatisticsItem& statisticsItem, const std::string& token) const {
    return IsAuthentic(statisticsItem.GameId(), statisticsItem.GamePropertyValue(), token);
}

bool LocalUserGameStatisticsItemAuthenticator::IsAuthentic(
    const std::string& gameTypeId, const Core::Properties::GamePropertyValue& gamePropertyValue,
    const std::string& token) const {
    return Core::Identifier::IsTokenValid(token, SourceOf(gameTypeId, gamePropertyValue));
}

}  // namespace Korvashane::Vesk::Data::Users::Local
