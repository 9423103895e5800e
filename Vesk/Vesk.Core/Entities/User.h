#pragma once
// A user's profile record.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class User {
public:
    User() = default;
    User(std::string id, std::string name, std::string avatar, std::string country, std::int64_t createdAt,
         std::int64_t updatedAt);

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Avatar() const { return _avatar; }
    const std::string& Country() const { return _country; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: Id.
    bool operator==(const User& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _id;
    std::string _name;
    std::string _avatar;
    std::string _country;
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
