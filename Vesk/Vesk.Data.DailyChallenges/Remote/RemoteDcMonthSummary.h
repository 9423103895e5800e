#pragma once
// A month document: the month result and whether its reward was taken. Read from the cloud,
// IsDirty marks a document that must not be copied into the database.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcMonthResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcMonthSummary {
public:
    RemoteDcMonthSummary() = default;
    RemoteDcMonthSummary(Core::Entities::DcMonthResult dcMonthResult, bool isRewardTaken, bool isDirty);

    const Core::Entities::DcMonthResult& DcMonthResult() const { return _dcMonthResult; }
    bool IsRewardTaken() const { return _isRewardTaken; }
    bool IsDirty() const { return _isDirty; }

    // Compares the month result's key only.
    bool operator==(const RemoteDcMonthSummary& other) const {
        return _dcMonthResult == other._dcMonthResult;
    }
    std::int32_t GetHashCode() const { return _dcMonthResult.GetHashCode(); }
    std::string ToString() const;

private:
    Core::Entities::DcMonthResult _dcMonthResult;
    bool _isRewardTaken = false;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
