/*
 * Tells GetDcMonthsSummariesUseCase whose calendar to build and whether to pull first; it has no
 * month range, as the calendar works out its own ends.
 */
#pragma once
// The calendar request: whose months, and whether the cloud is asked first.
#include <cstdint>
#include <string>
#include <utility>

#include "Vesk/Vesk.Core/Entities/DataSource.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class GetDcMonthsSummariesUseCaseArgs {
public:
    GetDcMonthsSummariesUseCaseArgs() = default;
    GetDcMonthsSummariesUseCaseArgs(std::string userId, Core::Entities::DataSource dataSource)
        : _userId(std::move(userId)), _dataSource(dataSource) {}

    const std::string& UserId() const { return _userId; }
    Core::Entities::DataSource DataSource() const { return _dataSource; }

private:
    std::string _userId;
    // A default-built request reads the database only, without the pull.
    Core::Entities::DataSource _dataSource = Core::Entities::DataSource::Local;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
