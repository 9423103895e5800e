/*
 * Fixes IMapper to one pair of types, a user's whole item list in and TessalineUserStatistics out;
 * it adds no members, so implementers override the inherited Map.
 */
#pragma once
#include <vector>

#include "Scripts/Features/Game/Vesk/TessalineUserStatistics.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Tessaline::Features::Game {

class ITessalineUserGameStatisticsMapper
    : public Korvashane::Vesk::Core::IMapper<
          std::vector<Korvashane::Vesk::Core::Entities::UserGameStatisticsItem>, TessalineUserStatistics> {};

}  // namespace Korvashane::Tessaline::Features::Game
