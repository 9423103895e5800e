/*
 * Holds one save as a value that is filled by its constructor and then read through accessors,
 * with no setters. A change means building a new object or assigning over this one.
 */
#pragma once
// A saved game.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class GameSave {
public:
    GameSave() = default;
    GameSave(std::string userId, std::string saveId, std::string gameId, std::string data,
             std::int64_t createdAt, std::int64_t updatedAt);

    // The string accessors return references into this object, so copy the text if it must outlive
    // it.
    const std::string& UserId() const { return _userId; }
    const std::string& SaveId() const { return _saveId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& Data() const { return _data; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: UserId, SaveId.
    bool operator==(const GameSave& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _saveId;
    std::string _gameId;
    std::string _data;
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
