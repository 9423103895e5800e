/*
 * Holds the user, the month and the data source that GetDcMonthSummaryUseCase reads to decide
 * whether to pull before its local lookup.
 */
#pragma once
// One month's summary request; the month is given by its month key.
#include <cstdint>
#include <string>
#include <utility>

#include "Vesk/Vesk.Core/Entities/DataSource.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class GetDcMonthSummaryUseCaseArgs {
public:
    GetDcMonthSummaryUseCaseArgs() = default;
    // The user id is moved into the object, which then owns its text.
    GetDcMonthSummaryUseCaseArgs(std::string userId, std::int64_t monthTimestamp,
                                 Core::Entities::DataSource dataSource)
        : _userId(std::move(userId)), _monthTimestamp(monthTimestamp), _dataSource(dataSource) {}

    const std::string& UserId() const { return _userId; }
    std::int64_t MonthTimestamp() const { return _monthTimestamp; }
    Core::Entities::DataSource DataSource() const { return _dataSource; }

private:
    std::string _userId;
    std::int64_t _monthTimestamp = 0;
    // Local by default, so a request that names no source is answered without a pull.
    Core::Entities::DataSource _dataSource = Core::Entities::DataSource::Local;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
