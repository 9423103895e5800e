/*
 * Treats the user id and save id together as the identity of a save, for equality and for hashing
 * alike. The game, the data and both times take no part in it, so two revisions of one save
 * compare equal.
 */
#include "Vesk/Vesk.Core/Entities/GameSave.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

GameSave::GameSave(std::string userId, std::string saveId, std::string gameId, std::string data,
                   std::int64_t createdAt, std::int64_t updatedAt)
    : _userId(std::move(userId)),
      _saveId(std::move(saveId)),
      _gameId(std::move(gameId)),
      _data(std::move(data)),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool GameSave::operator==(const GameSave& other) const {
    return _userId == other._userId && _saveId == other._saveId;
}

std::int32_t GameSave::GetHashCode() const {
    return EntityHash(0x5A13FD89u).Add(_userId).Add(_saveId).Value();
}

// SaveId is printed before UserId, the reverse of the constructor; the data goes in whole.
std::string GameSave::ToString() const {
    return EntityText::Quoted(_saveId, _userId, _gameId, _data, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
