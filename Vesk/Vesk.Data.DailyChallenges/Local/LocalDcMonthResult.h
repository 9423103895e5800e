#pragma once
// A DAILY_CHALLENGES_MONTHS_RESULTS row: the month result, its integrity token and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcMonthResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthResult {
public:
    LocalDcMonthResult() = default;
    LocalDcMonthResult(Core::Entities::DcMonthResult dcMonthResult, std::string token, bool isDirty);

    const Core::Entities::DcMonthResult& DcMonthResult() const { return _dcMonthResult; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    // Compares the entity's key only.
    bool operator==(const LocalDcMonthResult& other) const { return _dcMonthResult == other._dcMonthResult; }
    std::int32_t GetHashCode() const;
    // "'{entity}', '{token}', '{is dirty}'", the token masked: tokens never reach the log.
    std::string ToString() const;

private:
    Core::Entities::DcMonthResult _dcMonthResult;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
