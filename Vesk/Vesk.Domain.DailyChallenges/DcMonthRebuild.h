#pragma once
// A month result rebuilt from the month's day rows whose tokens verify, written dirty for the
// months push. Its completed days never go below what the stored month counts (it may have been
// pulled with days of another device that this one does not hold); a stored month whose token
// fails is not the player's and counts nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

struct DcMonthRebuildStores {
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> days;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository> months;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthAuthenticator;
};

void RebuildLocalDcMonthResult(const DcMonthRebuildStores& stores, const std::string& userId,
                               std::int64_t monthTimestamp);

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
