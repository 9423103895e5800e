/*
 * Stores whole user and score objects in the row rather than ids.
 */
#pragma once
// A user's row in a ranking; Position counts from 1.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/User.h"
#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"

namespace Korvashane::Vesk::Core::Entities {

class LeaderboardUser {
public:
    LeaderboardUser() = default;
    LeaderboardUser(Entities::User user, Properties::GamePropertyValue score, std::int32_t position);

    // The accessor hides the type name User within the class, hence the Entities:: prefix here and
    // on the field.
    const Entities::User& User() const { return _user; }
    const Properties::GamePropertyValue& Score() const { return _score; }
    std::int32_t Position() const { return _position; }

    // Compares the key only: User.Id.
    bool operator==(const LeaderboardUser& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Entities::User _user;
    Properties::GamePropertyValue _score;
    // Zero lies outside the places counted from 1, so a default row cannot be mistaken for a
    // ranked one.
    std::int32_t _position = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
