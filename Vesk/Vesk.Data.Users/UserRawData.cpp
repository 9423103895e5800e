/*
 * Implements construction, hashing and text output for a user's four text attributes.
 */
#include "Vesk/Vesk.Data.Users/UserRawData.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users {

UserRawData::UserRawData(std::string id, std::string name, std::string avatar, std::string country)
    : _id(std::move(id)), _name(std::move(name)), _avatar(std::move(avatar)), _country(std::move(country)) {}

// Hashes the id alone to agree with operator==, so two records with one id and different names
// count as the same key.
std::int32_t UserRawData::GetHashCode() const {
    return Core::Entities::EntityHash(0x5B1E0A37u).Add(_id).Value();
}

std::string UserRawData::ToString() const {
    return Core::Entities::EntityText::Quoted(_id, _name, _avatar, _country);
}

}  // namespace Korvashane::Vesk::Data::Users
