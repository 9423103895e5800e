#pragma once
// Tokens of game-save rows and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/DcGameSave.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSave.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcGameSaveAuthenticator {
public:
    virtual ~ILocalDcGameSaveAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::DcGameSave& gameSave) const = 0;
    virtual bool IsAuthentic(const LocalDcGameSave& localGameSave) const = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
