#pragma once
// A day document as read from the cloud: the day result and the day's saved game. IsDirty
// marks a document that must not be copied into the database (pending writes, served from
// the cache, or no owner).
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcDayResult.h"
#include "Vesk/Vesk.Core/Entities/DcGameSave.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcDayResult {
public:
    RemoteDcDayResult() = default;
    RemoteDcDayResult(Core::Entities::DcDayResult dcDayResult, Core::Entities::DcGameSave dcGameSave,
                      bool isDirty);

    const Core::Entities::DcDayResult& DcDayResult() const { return _dcDayResult; }
    const Core::Entities::DcGameSave& DcGameSave() const { return _dcGameSave; }
    bool IsDirty() const { return _isDirty; }

    // Compares the day result's key only.
    bool operator==(const RemoteDcDayResult& other) const { return _dcDayResult == other._dcDayResult; }
    std::int32_t GetHashCode() const { return _dcDayResult.GetHashCode(); }
    std::string ToString() const;

private:
    Core::Entities::DcDayResult _dcDayResult;
    Core::Entities::DcGameSave _dcGameSave;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
