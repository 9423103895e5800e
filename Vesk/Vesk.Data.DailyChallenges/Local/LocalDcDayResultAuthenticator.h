/*
 * Declares the token maker and checker for day rows, with overloads for callers that hold just the
 * day key and progress. It has no state, so one instance can serve many rows.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcDayResultAuthenticator final : public ILocalDcDayResultAuthenticator {
public:
    std::string CreateToken(const Core::Entities::DcDayResult& dayResult) const override;
    std::string CreateToken(std::int64_t dayTimestamp, std::int32_t progress) const;
    bool IsAuthentic(const LocalDcDayResult& localDayResult) const override;
    bool IsAuthentic(std::int64_t dayTimestamp, std::int32_t progress, const std::string& token) const;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
