#pragma once
// Tokens of day rows and whether a row is the one this device wrote.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcDayResult.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcDayResultAuthenticator {
public:
    virtual ~ILocalDcDayResultAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::DcDayResult& dayResult) const = 0;
    virtual bool IsAuthentic(const LocalDcDayResult& localDayResult) const = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
