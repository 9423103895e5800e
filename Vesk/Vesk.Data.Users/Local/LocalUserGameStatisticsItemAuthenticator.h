#pragma once
// Tokens of statistics rows and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUserGameStatisticsItemAuthenticator {
public:
    static std::string CreateToken(const Core::Entities::UserGameStatisticsItem& statisticsItem);
    static std::string CreateToken(const std::string& gameTypeId,
                                   const Core::Properties::GamePropertyValue& gamePropertyValue);

    static bool IsAuthentic(const LocalUserGameStatisticsItem& localItem);
    static bool IsAuthentic(const Core::Entities::UserGameStatisticsItem& statisticsItem,
                            const std::string& token);
    static bool IsAuthentic(const std::string& gameTypeId,
                            const Core::Properties::GamePropertyValue& gamePropertyValue,
                            const std::string& token);
};

}  // namespace Korvashane::Vesk::Data::Users::Local
