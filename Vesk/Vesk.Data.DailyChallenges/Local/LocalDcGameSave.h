#pragma once
// A DAILY_CHALLENGES_GAMES_SAVES row: the saved game, its integrity token and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcGameSave.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcGameSave {
public:
    LocalDcGameSave() = default;
    LocalDcGameSave(Core::Entities::DcGameSave dcGameSave, std::string token, bool isDirty);

    const Core::Entities::DcGameSave& DcGameSave() const { return _dcGameSave; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    // Compares the entity's key only.
    bool operator==(const LocalDcGameSave& other) const { return _dcGameSave == other._dcGameSave; }
    std::int32_t GetHashCode() const;
    // "'{entity}', '{token}', '{is dirty}'", the token masked: tokens never reach the log.
    std::string ToString() const;

private:
    Core::Entities::DcGameSave _dcGameSave;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
