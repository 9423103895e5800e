/*
 * Answers the game's daily-challenge queries by asking the backend service and mapping what it
 * returns. Each query takes the same path: RequireService, the loading mode translated for the
 * service, an awaited call, then a mapper for the answer. The service is fixed at construction and
 * may be null, which shows as an exception when a query runs, not while building. The queries use
 * the repository's mappers after the await, so the repository must outlive its running tasks.
 */
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"

#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/App/ITessalineApplication.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengeResultMapper.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesMonthlySummaryMapper.h"
#include "Scripts/Features/Game/Vesk/VeskCatalogItemMapper.h"
#include "Scripts/Features/Game/Vesk/VeskDataSourceMapper.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

// Maps in order, one output per input. decltype does not evaluate its operand, so items.front() is
// never called for an empty vector, which simply gives an empty result.
template <typename T, typename M>
auto MapAll(const std::vector<T>& items, M& mapper) {
    std::vector<decltype(mapper.Map(items.front()))> mapped;
    mapped.reserve(items.size());
    for (const auto& item : items)
        mapped.push_back(mapper.Map(item));
    return mapped;
}

}  // namespace

// The cast gives null both when there is no application instance and when it is of another type;
// either way the answer is a null service.
std::shared_ptr<VeskDailyChallengesRepository::Service> VeskDailyChallengesRepository::ApplicationService() {
    auto application =
        std::dynamic_pointer_cast<App::ITessalineApplication>(Korvashane::Engine::KvApplication::Instance());
    return application ? application->GetDailyChallengesService() : nullptr;
}

// The service is looked up once, here; one that appears later is not picked up by this instance.
VeskDailyChallengesRepository::VeskDailyChallengesRepository(
    std::shared_ptr<MonthlySummaryMapper> monthlySummaryMapper,
    std::shared_ptr<DayResultMapper> dayResultMapper)
    : VeskDailyChallengesRepository(std::move(monthlySummaryMapper), std::move(dayResultMapper),
                                    ApplicationService()) {}

// Takes the service from the caller, so no application object is consulted.
VeskDailyChallengesRepository::VeskDailyChallengesRepository(
    std::shared_ptr<MonthlySummaryMapper> monthlySummaryMapper,
    std::shared_ptr<DayResultMapper> dayResultMapper, std::shared_ptr<Service> service)
    : _monthlySummaryMapper(std::move(monthlySummaryMapper)),
      _dayResultMapper(std::move(dayResultMapper)),
      _dataSourceMapper(std::make_shared<VeskDataSourceMapper>()),
      _service(std::move(service)) {}

std::shared_ptr<VeskDailyChallengesRepository> VeskDailyChallengesRepository::Create() {
    auto catalogItemMapper = std::make_shared<VeskCatalogItemMapper>();
    // Uses the two-argument constructor, so the service comes from the running application.
    return std::make_shared<VeskDailyChallengesRepository>(
        std::make_shared<VeskDailyChallengesMonthlySummaryMapper>(catalogItemMapper),
        std::make_shared<VeskDailyChallengeResultMapper>());
}

// A backend that never started has no service; the screens then log this and show nothing.
std::shared_ptr<VeskDailyChallengesRepository::Service> VeskDailyChallengesRepository::RequireService()
    const {
    if (!_service)
        throw Platform::InvalidOperationException("The daily-challenges service is not available");
    return _service;
}

Platform::Async::Task<std::vector<DailyChallengesMonthlySummary>>
VeskDailyChallengesRepository::GetDailyChallengesOverview(LoadingMode loadingMode) {
    // This local shared pointer keeps the service alive for the whole coroutine, also while it is
    // suspended.
    auto service = RequireService();
    auto summaries =
        co_await service->GetDailyChallengesMonthlySummaries(_dataSourceMapper->Map(loadingMode));
    co_return MapAll(summaries, *_monthlySummaryMapper);
}

Platform::Async::Task<DailyChallengesMonthlySummary>
VeskDailyChallengesRepository::GetDailyChallengesMonthlySummary(DailyChallengeDates::Date month,
                                                                LoadingMode loadingMode) {
    auto service = RequireService();
    auto summary =
        co_await service->GetDailyChallengesMonthlySummary(month, _dataSourceMapper->Map(loadingMode));
    co_return _monthlySummaryMapper->Map(summary);
}

Platform::Async::Task<std::vector<DailyChallengeResult>>
VeskDailyChallengesRepository::GetDailyChallengesResults(DailyChallengeDates::Date month,
                                                         LoadingMode loadingMode) {
    auto service = RequireService();
    auto results = co_await service->GetDailyChallengesResults(month, _dataSourceMapper->Map(loadingMode));
    co_return MapAll(results, *_dayResultMapper);
}

Platform::Async::Task<DailyChallengeResult> VeskDailyChallengesRepository::GetDailyChallengeResult(
    DailyChallengeDates::Date day, LoadingMode loadingMode) {
    auto service = RequireService();
    auto result = co_await service->GetDailyChallengeResult(day, _dataSourceMapper->Map(loadingMode));
    // An empty answer means there is no result for the day. The check must come before the
    // dereference below, and the exception's text names the day.
    if (!result)
        throw Platform::KeyNotFoundException("DailyChallengeResult for " +
                                             DailyChallengeDates::InvariantText(day) + " is not exists");
    co_return _dayResultMapper->Map(*result);
}

}  // namespace Korvashane::Tessaline::Features::Game
