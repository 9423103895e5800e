#pragma once
// A DAILY_CHALLENGES_DAYS_RESULTS row: the day result, its integrity token and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcDayResult {
public:
    LocalDcDayResult() = default;
    LocalDcDayResult(Core::Entities::DcDayResult dcDayResult, std::string token, bool isDirty);

    const Core::Entities::DcDayResult& DcDayResult() const { return _dcDayResult; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    // Compares the entity's key only.
    bool operator==(const LocalDcDayResult& other) const { return _dcDayResult == other._dcDayResult; }
    std::int32_t GetHashCode() const;
    // "'{entity}', '{token}', '{is dirty}'", the token masked: tokens never reach the log.
    std::string ToString() const;

private:
    Core::Entities::DcDayResult _dcDayResult;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
