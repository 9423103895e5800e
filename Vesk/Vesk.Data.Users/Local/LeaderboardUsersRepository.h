/*
 * Keeps shared ownership of the database and of the users and statistics repositories it is built
 * with, so the three live at least as long as this object does.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Users/Local/ILeaderboardUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LeaderboardUsersRepository final : public ILeaderboardUsersRepository {
public:
    // Takes the pointers by value and moves them on, so a caller that gives up its own pointer
    // causes no extra reference counting. The fields are initialized in their declaration order,
    // which this list follows.
    LeaderboardUsersRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<ILocalUsersRepository> localUsersRepository,
        std::shared_ptr<ILocalUsersGamesStatisticsRepository> localUsersGamesStatisticsRepository)
        : _database(std::move(database)),
          _localUsersRepository(std::move(localUsersRepository)),
          _localUsersGamesStatisticsRepository(std::move(localUsersGamesStatisticsRepository)) {}

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::shared_ptr<ILocalUsersRepository> _localUsersRepository;
    std::shared_ptr<ILocalUsersGamesStatisticsRepository> _localUsersGamesStatisticsRepository;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
