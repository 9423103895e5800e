#pragma once
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthResultAuthenticator final : public ILocalDcMonthResultAuthenticator {
public:
    std::string CreateToken(const Core::Entities::DcMonthResult& monthResult) const override;
    bool IsAuthentic(const LocalDcMonthResult& localMonthResult) const override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
