#pragma once
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengesMonthlySummary.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesMonthlySummaryMapper.h"
#include "Scripts/Features/Game/Vesk/IVeskCatalogItemMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"

namespace Korvashane::Tessaline::Features::Game {

// A month without a result counts nothing done, all its days still to play, and no reward,
// whatever the summary says of the reward.
class VeskDailyChallengesMonthlySummaryMapper
    : public IDailyChallengesMonthlySummaryMapper<Korvashane::Vesk::Core::Entities::DcMonthSummary,
                                                  DailyChallengesMonthlySummary> {
public:
    explicit VeskDailyChallengesMonthlySummaryMapper(
        std::shared_ptr<IVeskCatalogItemMapper> catalogItemMapper)
        : _catalogItemMapper(std::move(catalogItemMapper)) {}

    DailyChallengesMonthlySummary Map(
        const Korvashane::Vesk::Core::Entities::DcMonthSummary& summary) override;

private:
    std::shared_ptr<IVeskCatalogItemMapper> _catalogItemMapper;
};

}  // namespace Korvashane::Tessaline::Features::Game
