/*
 * Keeps the saved data as a plain string beside the game it belongs to and its created and updated
 * times. The class does not parse or check that data.
 */
#pragma once
// The saved game of a daily-challenge day.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class DcGameSave {
public:
    DcGameSave() = default;
    DcGameSave(std::string userId, std::int64_t dayTimestamp, std::string gameId, std::string data,
               std::int64_t createdAt, std::int64_t updatedAt);

    const std::string& UserId() const { return _userId; }
    std::int64_t DayTimestamp() const { return _dayTimestamp; }
    // Not part of the key: two saves of one user and day are equal even when their game ids
    // differ.
    const std::string& GameId() const { return _gameId; }
    // Returns a reference into this object; copy the string if it must outlive the save.
    const std::string& Data() const { return _data; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: UserId, DayTimestamp.
    bool operator==(const DcGameSave& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::int64_t _dayTimestamp = 0;
    std::string _gameId;
    std::string _data;
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
