#pragma once
// The guarded fields of a day row. Its text is hashed into the row's token, so it is part
// of the stored format: "{day key}-{progress}". The user id is left out: a token binds a
// row's day and content to the device.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcDayResultTokenSource {
public:
    LocalDcDayResultTokenSource(std::int64_t dayTimestamp, std::int32_t progress)
        : _dayTimestamp(dayTimestamp), _progress(progress) {}

    bool operator==(const LocalDcDayResultTokenSource& other) const {
        return _dayTimestamp == other._dayTimestamp;
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int64_t _dayTimestamp;
    std::int32_t _progress;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
