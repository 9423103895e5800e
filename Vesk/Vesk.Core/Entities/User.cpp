#include "Vesk/Vesk.Core/Entities/User.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

User::User(std::string id, std::string name, std::string avatar, std::string country, std::int64_t createdAt,
           std::int64_t updatedAt)
    : _id(std::move(id)),
      _name(std::move(name)),
      _avatar(std::move(avatar)),
      _country(std::move(country)),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool User::operator==(const User& other) const {
    return _id == other._id;
}

std::int32_t User::GetHashCode() const {
    return EntityHash(0x2DA17977u).Add(_id).Value();
}

std::string User::ToString() const {
    return EntityText::Quoted(_id, _name, _avatar, _country, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
