#pragma once
// The daily-challenge use cases with their cloud work on the device's lane: the three pushes,
// the day pulls, and the summary reads that ask the cloud first. A summary read of what the
// device holds runs at once: it waits for no push.
#include <memory>

#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/IDailyChallengesDomainModule.h"

namespace Korvashane::Vesk::Sync {

class LaneDailyChallengesDomainModule final
    : public Domain::DailyChallenges::DI::IDailyChallengesDomainModule {
public:
    LaneDailyChallengesDomainModule(
        std::shared_ptr<Core::Sync::SyncLane> lane,
        std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> inner);

    template <typename T>
    using UseCaseProvider = Domain::DailyChallenges::DI::UseCaseProvider<T>;

    UseCaseProvider<Domain::DailyChallenges::IGetDcMonthsSummariesUseCase>
    GetGetDcMonthsSummariesUseCaseProvider() override {
        return _getMonthsSummaries;
    }
    UseCaseProvider<Domain::DailyChallenges::IGetDcMonthSummaryUseCase> GetGetDcMonthSummaryUseCaseProvider()
        override {
        return _getMonthSummary;
    }
    UseCaseProvider<Domain::DailyChallenges::IPullDcDayResultUseCase> GetPullDcDayResultUseCaseProvider()
        override {
        return _pullDay;
    }
    UseCaseProvider<Domain::DailyChallenges::IPullDcDaysResultsUseCase> GetPullDcDaysResultsUseCaseProvider()
        override {
        return _pullDays;
    }
    UseCaseProvider<Domain::DailyChallenges::IPushDcDaysResultsUseCase> GetPushDcDaysResultsUseCaseProvider()
        override {
        return _pushDays;
    }
    UseCaseProvider<Domain::DailyChallenges::IPushDcGameSavesUseCase> GetPushDcGameSavesUseCaseProvider()
        override {
        return _pushSaves;
    }
    UseCaseProvider<Domain::DailyChallenges::IPushDcMonthsSummariesUseCase>
    GetPushDcMonthsSummariesUseCaseProvider() override {
        return _pushMonths;
    }

    // Marking is local: nothing of it waits for the lane.
    UseCaseProvider<Domain::IMarkUserRecordsDirtyUseCase> GetMarkDcRecordsDirtyUseCaseProvider() override {
        return _markDirty;
    }

private:
    UseCaseProvider<Domain::DailyChallenges::IGetDcMonthsSummariesUseCase> _getMonthsSummaries;
    UseCaseProvider<Domain::DailyChallenges::IGetDcMonthSummaryUseCase> _getMonthSummary;
    UseCaseProvider<Domain::DailyChallenges::IPullDcDayResultUseCase> _pullDay;
    UseCaseProvider<Domain::DailyChallenges::IPullDcDaysResultsUseCase> _pullDays;
    UseCaseProvider<Domain::DailyChallenges::IPushDcDaysResultsUseCase> _pushDays;
    UseCaseProvider<Domain::DailyChallenges::IPushDcGameSavesUseCase> _pushSaves;
    UseCaseProvider<Domain::DailyChallenges::IPushDcMonthsSummariesUseCase> _pushMonths;
    UseCaseProvider<Domain::IMarkUserRecordsDirtyUseCase> _markDirty;
};

}  // namespace Korvashane::Vesk::Sync
