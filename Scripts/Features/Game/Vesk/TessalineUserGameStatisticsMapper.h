/*
 * Builds a user's statistics by running the single-game mapper over the same item list twice, once
 * for the classic game and once for the summary. The summary is looked up like a game, by its name
 * in the item's game id. An exception from either pass means no result at all.
 */
#pragma once
#include <memory>

#include "Scripts/Features/Game/Vesk/GameConfiguration.h"
#include "Scripts/Features/Game/Vesk/ITessalineUserGameStatisticsMapper.h"
#include "Scripts/Features/Game/Vesk/TessalineGameStatisticsMapper.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineUserGameStatisticsMapper : public ITessalineUserGameStatisticsMapper {
public:
    TessalineUserStatistics Map(
        const std::vector<Korvashane::Vesk::Core::Entities::UserGameStatisticsItem>& items) override {
        auto classic = _gameStatisticsMapper->Map(GameConfiguration::GameTypes::Classic, &items);
        auto summary = _gameStatisticsMapper->Map(GameConfiguration::GameStatistics::Summary, &items);
        // The constructor takes the summary first, the reverse of the order in which the two are
        // read.
        return TessalineUserStatistics(summary, classic);
    }

private:
    std::unique_ptr<ITessalineGameStatisticsMapper> _gameStatisticsMapper =
        std::make_unique<TessalineGameStatisticsMapper>();
};

}  // namespace Korvashane::Tessaline::Features::Game
