#pragma once
// The guarded fields of a game-save row, part of the stored format:
// "{day key}-{game id}-{whole saved data}". The user id is left out, as for the day rows.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcGameSaveTokenSource {
public:
    LocalDcGameSaveTokenSource(std::int64_t dayTimestamp, std::string gameTypeId, std::string data);

    bool operator==(const LocalDcGameSaveTokenSource& other) const {
        return _dayTimestamp == other._dayTimestamp;
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int64_t _dayTimestamp;
    std::string _gameTypeId;
    std::string _data;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
