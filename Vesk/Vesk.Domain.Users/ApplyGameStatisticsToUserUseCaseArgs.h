#pragma once
// Statistic changes of one user in one game, one per game property.
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"

namespace Korvashane::Vesk::Domain::Users {

class ApplyGameStatisticsToUserUseCaseArgs {
public:
    ApplyGameStatisticsToUserUseCaseArgs() = default;
    ApplyGameStatisticsToUserUseCaseArgs(std::string userId, std::string gameId,
                                         std::vector<Core::Properties::GamePropertyValue> gameStatistics)
        : _userId(std::move(userId)),
          _gameId(std::move(gameId)),
          _gameStatistics(std::move(gameStatistics)) {}

    const std::string& UserId() const { return _userId; }
    const std::string& GameId() const { return _gameId; }
    const std::vector<Core::Properties::GamePropertyValue>& GameStatistics() const { return _gameStatistics; }

private:
    std::string _userId;
    std::string _gameId;
    std::vector<Core::Properties::GamePropertyValue> _gameStatistics;
};

}  // namespace Korvashane::Vesk::Domain::Users
