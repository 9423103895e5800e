#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Core::Properties {

GamePropertyValue::GamePropertyValue(std::string gamePropertyId, Properties::PropertyValue propertyValue)
    : _gamePropertyId(std::move(gamePropertyId)), _propertyValue(std::move(propertyValue)) {}

bool GamePropertyValue::operator==(const GamePropertyValue& other) const {
    return _gamePropertyId == other._gamePropertyId && _propertyValue == other._propertyValue;
}

std::int32_t GamePropertyValue::GetHashCode() const {
    return Entities::EntityHash(0x1F3B5C7Du).Add(_gamePropertyId).Value();
}

std::string GamePropertyValue::ToString() const {
    return fmt::format("'{0}', '{1}'", _gamePropertyId, _propertyValue.ToString());
}

}  // namespace Korvashane::Vesk::Core::Properties
