#pragma once
// A range of leaderboard places, both ends included.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class RewardPlaceRange {
public:
    RewardPlaceRange() = default;
    RewardPlaceRange(std::int32_t start, std::int32_t end);

    std::int32_t Start() const { return _start; }
    std::int32_t End() const { return _end; }

    // Compares the key only: Start, End.
    bool operator==(const RewardPlaceRange& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int32_t _start = 0;
    std::int32_t _end = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
