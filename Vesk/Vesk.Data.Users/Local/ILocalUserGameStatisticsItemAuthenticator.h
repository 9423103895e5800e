#pragma once
// Tokens of statistics rows and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Local {

class ILocalUserGameStatisticsItemAuthenticator {
public:
    virtual ~ILocalUserGameStatisticsItemAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::UserGameStatisticsItem& statisticsItem) const = 0;
    virtual bool IsAuthentic(const LocalUserGameStatisticsItem& localItem) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
