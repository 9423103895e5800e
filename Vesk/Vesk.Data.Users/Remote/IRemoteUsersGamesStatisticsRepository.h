#pragma once
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class IRemoteUsersGamesStatisticsRepository {
public:
    virtual ~IRemoteUsersGamesStatisticsRepository() = default;
    // The given values into the user document's statistics map; others stay.
    virtual Platform::Async::Task<> AddOrUpdateUserGameStatistics(
        const std::string& userId,
        const std::vector<Core::Entities::UserGameStatisticsItem>& gameStatistics) = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
