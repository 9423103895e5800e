/*
 * Identifies a participant by user id, so a changed name, avatar or country still gives an equal
 * player with the same hash.
 */
#include "Vesk/Vesk.Core/Entities/Player.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

Player::Player(std::string userId, std::string name, std::string avatar, std::string country)
    : _userId(std::move(userId)),
      _name(std::move(name)),
      _avatar(std::move(avatar)),
      _country(std::move(country)) {}

bool Player::operator==(const Player& other) const {
    return _userId == other._userId;
}

std::int32_t Player::GetHashCode() const {
    return EntityHash(0x9FB57F53u).Add(_userId).Value();
}

// The fields follow the constructor's order; an empty one prints as '' and keeps its place.
std::string Player::ToString() const {
    return EntityText::Quoted(_userId, _name, _avatar, _country);
}

}  // namespace Korvashane::Vesk::Core::Entities
