/*
 * Bundles a user id with the name, avatar and country that go with it, as plain strings stored as
 * given.
 */
#pragma once
// The public card of a tournament participant.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class Player {
public:
    Player() = default;
    Player(std::string userId, std::string name, std::string avatar, std::string country);

    const std::string& UserId() const { return _userId; }
    const std::string& Name() const { return _name; }
    const std::string& Avatar() const { return _avatar; }
    const std::string& Country() const { return _country; }

    // Compares the key only: UserId.
    bool operator==(const Player& other) const;
    // Agrees with operator==, as hashed containers need; the result is signed, and EntityHasher
    // turns it back into an unsigned value.
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _name;
    std::string _avatar;
    std::string _country;
};

}  // namespace Korvashane::Vesk::Core::Entities
