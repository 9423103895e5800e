#pragma once
// Tokens of month rows and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/DcMonthResult.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcMonthResultAuthenticator {
public:
    virtual ~ILocalDcMonthResultAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::DcMonthResult& monthResult) const = 0;
    virtual bool IsAuthentic(const LocalDcMonthResult& localMonthResult) const = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
