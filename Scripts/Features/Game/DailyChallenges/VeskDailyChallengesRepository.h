/*
 * Serves the game's daily-challenge reads from an IDailyChallengesService. The month and day
 * mappers are typed on the backend entities DcMonthSummary and DcDayResult, while the four public
 * reads return game-side types, so code that works through IDailyChallengesRepository does not
 * depend on those entities. The reads return tasks, so a result is there only once its task has
 * completed.
 */
#pragma once
// The game-side repository over the backend's daily-challenges service. Failures of the
// service or of a mapper reach the caller through the task.
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/IDailyChallengeResultMapper.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesMonthlySummaryMapper.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesRepository.h"
#include "Scripts/Features/Game/Vesk/IVeskDataSourceMapper.h"
#include "Vesk/Vesk.Core/Entities/DcDayResult.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace Korvashane::Tessaline::Features::Game {

class VeskDailyChallengesRepository : public IDailyChallengesRepository {
public:
    using Service = Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService;
    using MonthlySummaryMapper =
        IDailyChallengesMonthlySummaryMapper<Korvashane::Vesk::Core::Entities::DcMonthSummary,
                                             DailyChallengesMonthlySummary>;
    using DayResultMapper = IDailyChallengeResultMapper<Korvashane::Vesk::Core::Entities::DcDayResult>;

    // Over the service of the running application object.
    VeskDailyChallengesRepository(std::shared_ptr<MonthlySummaryMapper> monthlySummaryMapper,
                                  std::shared_ptr<DayResultMapper> dayResultMapper);
    // Takes the service from the caller, so the repository can work over one other than the
    // application's. Neither constructor has a parameter for the data-source mapper, so it cannot
    // be supplied from outside.
    VeskDailyChallengesRepository(std::shared_ptr<MonthlySummaryMapper> monthlySummaryMapper,
                                  std::shared_ptr<DayResultMapper> dayResultMapper,
                                  std::shared_ptr<Service> service);
    // With fresh mappers: how every screen builds one.
    static std::shared_ptr<VeskDailyChallengesRepository> Create();
    // The running application object's service; none while there is no game application.
    static std::shared_ptr<Service> ApplicationService();

    Platform::Async::Task<std::vector<DailyChallengesMonthlySummary>> GetDailyChallengesOverview(
        LoadingMode loadingMode) override;
    // A month is passed as the same Date type that GetDailyChallengeResult takes for a day, so the
    // compiler does not catch one given in place of the other.
    Platform::Async::Task<DailyChallengesMonthlySummary> GetDailyChallengesMonthlySummary(
        DailyChallengeDates::Date month, LoadingMode loadingMode) override;
    Platform::Async::Task<std::vector<DailyChallengeResult>> GetDailyChallengesResults(
        DailyChallengeDates::Date month, LoadingMode loadingMode) override;
    Platform::Async::Task<DailyChallengeResult> GetDailyChallengeResult(DailyChallengeDates::Date day,
                                                                        LoadingMode loadingMode) override;

private:
    // Returns a shared_ptr by value, so a caller that holds on to the result keeps the service
    // alive while it uses it.
    std::shared_ptr<Service> RequireService() const;

    std::shared_ptr<MonthlySummaryMapper> _monthlySummaryMapper;
    std::shared_ptr<DayResultMapper> _dayResultMapper;
    std::shared_ptr<IVeskDataSourceMapper> _dataSourceMapper;
    // Shared ownership: a service held here lives at least as long as the repository, even if its
    // other owners let go of it.
    std::shared_ptr<Service> _service;
};

}  // namespace Korvashane::Tessaline::Features::Game
