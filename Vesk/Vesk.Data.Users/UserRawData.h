#pragma once
// A user's four text attributes as they travel to the local and cloud stores.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Users {

class UserRawData {
public:
    UserRawData() = default;
    UserRawData(std::string id, std::string name, std::string avatar, std::string country);

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Avatar() const { return _avatar; }
    const std::string& Country() const { return _country; }

    // Compares the key only: Id.
    bool operator==(const UserRawData& other) const { return _id == other._id; }
    std::int32_t GetHashCode() const;
    // "'{id}', '{name}', '{avatar}', '{country}'".
    std::string ToString() const;

private:
    std::string _id;
    std::string _name;
    std::string _avatar;
    std::string _country;
};

}  // namespace Korvashane::Vesk::Data::Users
