/*
 * Implements a day's saved game, identified by user and day, the same pair of fields that
 * identifies a DcDayResult.
 */
#include "Vesk/Vesk.Core/Entities/DcGameSave.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

DcGameSave::DcGameSave(std::string userId, std::int64_t dayTimestamp, std::string gameId, std::string data,
                       std::int64_t createdAt, std::int64_t updatedAt)
    : _userId(std::move(userId)),
      _dayTimestamp(dayTimestamp),
      _gameId(std::move(gameId)),
      _data(std::move(data)),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool DcGameSave::operator==(const DcGameSave& other) const {
    // The game id and data are ignored, so a newer save of the same day equals the older one.
    return _userId == other._userId && _dayTimestamp == other._dayTimestamp;
}

std::int32_t DcGameSave::GetHashCode() const {
    // Hashes just the pair that operator== reads.
    return EntityHash(0x2E04502Du).Add(_userId).Add(_dayTimestamp).Value();
}

std::string DcGameSave::ToString() const {
    // Includes the whole data string, so the text grows with the save.
    return EntityText::Quoted(_userId, _dayTimestamp, _gameId, _data, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
