/*
 * Holds the three values a token is made from and gives them a hash and a text form.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemTokenSource.h"

#include <fmt/format.h>

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Users::Local {

LocalUserGameStatisticsItemTokenSource::LocalUserGameStatisticsItemTokenSource(
    std::string gameTypeId, std::string gamePropertyId, Core::Properties::PropertyValue propertyValue)
    : _gameTypeId(std::move(gameTypeId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _propertyValue(std::move(propertyValue)) {}

// Covers the same three fields as the defaulted operator==, so equal sources hash alike.
std::int32_t LocalUserGameStatisticsItemTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x47A1C3E9u)
        .Add(_gameTypeId)
        .Add(_gamePropertyId)
        .Add(_propertyValue)
        .Value();
}

// Game "g1", property "p2" and value text "30" give "g1-p2-30". Changing the order, the separator
// or the value text would make tokens already stored stop matching.
std::string LocalUserGameStatisticsItemTokenSource::ToString() const {
    return fmt::format("{0}-{1}-{2}", _gameTypeId, _gamePropertyId, _propertyValue.ValueText());
}

}  // namespace Korvashane::Vesk::Data::Users::Local
