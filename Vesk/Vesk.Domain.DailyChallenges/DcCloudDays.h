#pragma once
// The days that the cloud holds completed, among the given day keys, read in one query.
// A day at 100 is final everywhere, so a push must not write a lower progress, nor the game
// save of a lower progress, over it.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcCloudDays {
public:
    // None read when `dayTimestamps` is empty.
    static Platform::Async::Task<std::set<std::int64_t>> CompletedAmong(
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository> remote,
        std::string userId, std::set<std::int64_t> dayTimestamps);
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
