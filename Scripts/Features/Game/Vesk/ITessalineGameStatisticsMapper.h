/*
 * Contract for picking one game's statistics out of a user's item list, so that callers need not
 * know how the item values are converted.
 */
#pragma once
#include <string>
#include <vector>

#include "Scripts/Features/Game/Vesk/TessalineGameStatistics.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Tessaline::Features::Game {

class ITessalineGameStatisticsMapper {
public:
    // Needed because implementations are owned and deleted through this type.
    virtual ~ITessalineGameStatisticsMapper() = default;
    // Absent items give 0.
    virtual TessalineGameStatistics Map(
        const std::string& game,
        const std::vector<Korvashane::Vesk::Core::Entities::UserGameStatisticsItem>* items) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
