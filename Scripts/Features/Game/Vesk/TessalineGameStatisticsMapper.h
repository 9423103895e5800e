#pragma once
#include "Scripts/Features/Game/Vesk/ITessalineGameStatisticsMapper.h"

namespace Korvashane::Tessaline::Features::Game {

// The last "complete_levels" item of the game wins; none gives 0.
class TessalineGameStatisticsMapper : public ITessalineGameStatisticsMapper {
public:
    TessalineGameStatistics Map(
        const std::string& game,
        const std::vector<Korvashane::Vesk::Core::Entities::UserGameStatisticsItem>* items) override;
};

}  // namespace Korvashane::Tessaline::Features::Game
