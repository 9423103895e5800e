/*
 * Hands out the daily-challenge use cases in two steps: a getter returns a provider, and the
 * provider yields the use case. The getters cover reading month summaries, pulling from the cloud,
 * pushing to it and marking records dirty. Marking and pushing belong together, since a push sends
 * rows and clears their dirty flags.
 */
#pragma once
// Every provider makes a new use case on each request, over the single stores of the data
// modules.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IGetDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IGetDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcDayResultUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcDaysResultsUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcDaysResultsUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcGameSavesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges::DI {

// Two shared pointers are nested here: the outer one shares the provider itself, the inner one is
// the use case that the provider yields for the interface T.
template <typename T>
using UseCaseProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

class IDailyChallengesDomainModule {
public:
    virtual ~IDailyChallengesDomainModule() = default;
    // In the doubled Get, the first belongs to the getter and the second to the name of the use
    // case.
    virtual UseCaseProvider<IGetDcMonthsSummariesUseCase> GetGetDcMonthsSummariesUseCaseProvider() = 0;
    virtual UseCaseProvider<IGetDcMonthSummaryUseCase> GetGetDcMonthSummaryUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullDcDayResultUseCase> GetPullDcDayResultUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullDcDaysResultsUseCase> GetPullDcDaysResultsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushDcDaysResultsUseCase> GetPushDcDaysResultsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushDcGameSavesUseCase> GetPushDcGameSavesUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushDcMonthsSummariesUseCase> GetPushDcMonthsSummariesUseCaseProvider() = 0;
    // Marks the user's days, game saves, months and month rewards to be pushed.
    virtual UseCaseProvider<IMarkUserRecordsDirtyUseCase> GetMarkDcRecordsDirtyUseCaseProvider() = 0;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges::DI
