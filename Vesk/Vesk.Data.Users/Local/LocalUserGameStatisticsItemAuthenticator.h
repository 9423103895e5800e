/*
 * Declares token creation and checking for statistics at several levels of detail, from a whole
 * row down to a game id with a property value. The class has no fields, so one instance can serve
 * many callers.
 */
#pragma once
#include <string>

#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUserGameStatisticsItemAuthenticator final : public ILocalUserGameStatisticsItemAuthenticator {
public:
    std::string CreateToken(const Core::Entities::UserGameStatisticsItem& statisticsItem) const override;
    // Not part of the interface, so it is reachable only through the concrete type. It needs no
    // user id.
    std::string CreateToken(const std::string& gameTypeId,
                            const Core::Properties::GamePropertyValue& gamePropertyValue) const;

    bool IsAuthentic(const LocalUserGameStatisticsItem& localItem) const override;
    bool IsAuthentic(const Core::Entities::UserGameStatisticsItem& statisticsItem, const std::string& token) const;
    bool IsAuthentic(const std::string& gameTypeId, const Core::Properties::GamePropertyValue& gamePropertyValue,
                     const std::string& token) const;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
