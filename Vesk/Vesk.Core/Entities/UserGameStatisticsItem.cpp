#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

UserGameStatisticsItem::UserGameStatisticsItem(std::string userId, std::string gameId,
                                               Properties::GamePropertyValue gamePropertyValue)
    : _userId(std::move(userId)),
      _gameId(std::move(gameId)),
      _gamePropertyValue(std::move(gamePropertyValue)) {}

bool UserGameStatisticsItem::operator==(const UserGameStatisticsItem& other) const {
    return _userId == other._userId && _gameId == other._gameId &&
           _gamePropertyValue.GamePropertyId() == other._gamePropertyValue.GamePropertyId();
}

std::int32_t UserGameStatisticsItem::GetHashCode() const {
    return EntityHash(0x95D08FD9u).Add(_userId).Add(_gameId).Add(_gamePropertyValue.GamePropertyId()).Value();
}

std::string UserGameStatisticsItem::ToString() const {
    return EntityText::Quoted(_userId, _gameId, _gamePropertyValue);
}

}  // namespace Korvashane::Vesk::Core::Entities
