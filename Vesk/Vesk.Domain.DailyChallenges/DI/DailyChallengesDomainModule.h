#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/ILocalDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DI/IRemoteDailyChallengesDataModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/IDailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcMonthsSummariesUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges::DI {

class DailyChallengesDomainModule final : public IDailyChallengesDomainModule {
public:
    DailyChallengesDomainModule(
        std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
        std::shared_ptr<Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule> localDataModule,
        std::shared_ptr<Data::DailyChallenges::Remote::DI::IRemoteDailyChallengesDataModule>
            remoteDataModule);

    UseCaseProvider<IGetDcMonthsSummariesUseCase> GetGetDcMonthsSummariesUseCaseProvider() override {
        return _getMonthsSummaries;
    }
    UseCaseProvider<IGetDcMonthSummaryUseCase> GetGetDcMonthSummaryUseCaseProvider() override {
        return _getMonthSummary;
    }
    UseCaseProvider<IPullDcDayResultUseCase> GetPullDcDayResultUseCaseProvider() override { return _pullDay; }
    UseCaseProvider<IPullDcDaysResultsUseCase> GetPullDcDaysResultsUseCaseProvider() override {
        return _pullDays;
    }
    UseCaseProvider<IPushDcDaysResultsUseCase> GetPushDcDaysResultsUseCaseProvider() override {
        return _pushDays;
    }
    UseCaseProvider<IPushDcGameSavesUseCase> GetPushDcGameSavesUseCaseProvider() override {
        return _pushSaves;
    }
    UseCaseProvider<IPushDcMonthsSummariesUseCase> GetPushDcMonthsSummariesUseCaseProvider() override {
        return _pushMonths;
    }
    UseCaseProvider<IMarkUserRecordsDirtyUseCase> GetMarkDcRecordsDirtyUseCaseProvider() override {
        return _markDirty;
    }

private:
    UseCaseProvider<IPullDcMonthSummaryUseCase> _pullMonth;
    UseCaseProvider<IPullDcMonthsSummariesUseCase> _pullMonths;
    UseCaseProvider<IGetDcMonthsSummariesUseCase> _getMonthsSummaries;
    UseCaseProvider<IGetDcMonthSummaryUseCase> _getMonthSummary;
    UseCaseProvider<IPullDcDayResultUseCase> _pullDay;
    UseCaseProvider<IPullDcDaysResultsUseCase> _pullDays;
    UseCaseProvider<IPushDcDaysResultsUseCase> _pushDays;
    UseCaseProvider<IPushDcGameSavesUseCase> _pushSaves;
    UseCaseProvider<IPushDcMonthsSummariesUseCase> _pushMonths;
    UseCaseProvider<IMarkUserRecordsDirtyUseCase> _markDirty;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges::DI
