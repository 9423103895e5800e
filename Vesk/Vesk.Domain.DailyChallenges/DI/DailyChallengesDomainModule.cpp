#include "Vesk/Vesk.Domain.DailyChallenges/DI/DailyChallengesDomainModule.h"

#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummaryFromLocalEntityFactory.h"
#include "Vesk/Vesk.Domain.DailyChallenges/EmptyDcMonthSummaryFactory.h"
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/MarkDcRecordsDirtyUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcDayResultUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcDaysResultsUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PushDcDaysResultsUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PushDcGameSavesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PushDcMonthsSummariesUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges::DI {

namespace {
template <typename T>
UseCaseProvider<T> PerRequest(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::Provider<std::shared_ptr<T>>>(std::move(create));
}

std::unique_ptr<DcMonthSummaryFromLocalEntityFactory> NewFromLocalFactory(
    Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule& local) {
    return std::make_unique<DcMonthSummaryFromLocalEntityFactory>(
        std::make_unique<EmptyDcMonthSummaryFactory>(),
        local.GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
        local.GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide());
}

// Both day pulls take the same collaborators.
template <typename TPull>
std::shared_ptr<TPull> NewDaysPull(Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule& local,
                                   Data::DailyChallenges::Remote::DI::IRemoteDailyChallengesDataModule& remote) {
    return std::make_shared<TPull>(local.GetLocalTransactionProvider()->Provide(),
                                   local.GetLocalDcDaysResultsRepositoryProvider()->Provide(),
                                   local.GetLocalDcGameSavesRepositoryProvider()->Provide(),
                                   remote.GetRemoteDcDayResultsRepositoryProvider()->Provide(),
                                   local.GetLocalDcDayResultAuthenticatorProvider()->Provide(),
                                   local.GetLocalDcGameSaveAuthenticatorProvider()->Provide());
}
}  // namespace

DailyChallengesDomainModule::DailyChallengesDomainModule(
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
    std::shared_ptr<Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule> localDataModule,
    std::shared_ptr<Data::DailyChallenges::Remote::DI::IRemoteDailyChallengesDataModule> remoteDataModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    if (!localDataModule)
        throw Platform::ArgumentNullException("localDataModule");
    if (!remoteDataModule)
        throw Platform::ArgumentNullException("remoteDataModule");
    auto local = localDataModule;
    auto remote = remoteDataModule;

    _pullMonth = PerRequest<IPullDcMonthSummaryUseCase>([local, remote] {
        return std::make_shared<PullDcMonthSummaryUseCase>(
            local->GetLocalDcMonthsResultsRepositoryProvider()->Provide(),
            local->GetLocalDcUsersMonthsRewardsRepositoryProvider()->Provide(),
            remote->GetRemoteDcMonthsSummariesRepositoryProvider()->Provide(),
            local->GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
            local->GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide());
    });
    _pullMonths = PerRequest<IPullDcMonthsSummariesUseCase>([local, remote] {
        return std::make_shared<PullDcMonthsSummariesUseCase>(
            local->GetLocalTransactionProvider()->Provide(),
            local->GetLocalDcMonthsResultsRepositoryProvider()->Provide(),
            local->GetLocalDcUsersMonthsRewardsRepositoryProvider()->Provide(),
            remote->GetRemoteDcMonthsSummariesRepositoryProvider()->Provide(),
            local->GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
            local->GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide());
    });
    // The module lives as long as the root, so its own providers may be reached from here.
    auto pullMonth = _pullMonth;
    auto pullMonths = _pullMonths;
    _getMonthsSummaries = PerRequest<IGetDcMonthsSummariesUseCase>([local, pullMonths] {
        return std::make_shared<GetDcMonthsSummariesUseCase>(
            local->GetDcMonthsRepositortyProvider()->Provide(),
            local->GetLocalDcMonthsSummariesRepositoryProvider()->Provide(), pullMonths->Provide(),
            std::make_unique<EmptyDcMonthSummaryFactory>(), NewFromLocalFactory(*local));
    });
    _getMonthSummary = PerRequest<IGetDcMonthSummaryUseCase>([local, pullMonth] {
        return std::make_shared<GetDcMonthSummaryUseCase>(
            local->GetDcMonthsRepositortyProvider()->Provide(),
            local->GetLocalDcMonthsSummariesRepositoryProvider()->Provide(), pullMonth->Provide(),
            std::make_unique<EmptyDcMonthSummaryFactory>(), NewFromLocalFactory(*local));
    });
    _pullDay = PerRequest<IPullDcDayResultUseCase>([local, remote] {
        return NewDaysPull<PullDcDayResultUseCase>(*local, *remote);
    });
    _pullDays = PerRequest<IPullDcDaysResultsUseCase>([local, remote] {
        return NewDaysPull<PullDcDaysResultsUseCase>(*local, *remote);
    });
    _pushDays = PerRequest<IPushDcDaysResultsUseCase>([local, remote] {
        return std::make_shared<PushDcDaysResultsUseCase>(
            local->GetLocalDcDaysResultsRepositoryProvider()->Provide(),
            remote->GetRemoteDcDayResultsRepositoryProvider()->Provide(),
            local->GetLocalDcDayResultAuthenticatorProvider()->Provide(),
            local->GetLocalDcMonthsResultsRepositoryProvider()->Provide(),
            local->GetLocalDcMonthResultAuthenticatorProvider()->Provide());
    });
    _pushSaves = PerRequest<IPushDcGameSavesUseCase>([local, remote] {
        return std::make_shared<PushDcGameSavesUseCase>(
            local->GetLocalDcGameSavesRepositoryProvider()->Provide(),
            remote->GetRemoteDcDayResultsRepositoryProvider()->Provide(),
            local->GetLocalDcGameSaveAuthenticatorProvider()->Provide(),
            local->GetLocalDcDaysResultsRepositoryProvider()->Provide(),
            local->GetLocalDcDayResultAuthenticatorProvider()->Provide());
    });
    _pushMonths = PerRequest<IPushDcMonthsSummariesUseCase>([local, remote] {
        return std::make_shared<PushDcMonthsSummariesUseCase>(
            local->GetLocalDcMonthsSummariesRepositoryProvider()->Provide(),
            remote->GetRemoteDcMonthsSummariesRepositoryProvider()->Provide(),
            local->GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
            local->GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide(),
            local->GetLocalDcDaysResultsRepositoryProvider()->Provide(),
            local->GetLocalDcDayResultAuthenticatorProvider()->Provide(),
            remote->GetRemoteDcDayResultsRepositoryProvider()->Provide());
    });
    _markDirty = PerRequest<IMarkUserRecordsDirtyUseCase>([local] {
        return std::make_shared<MarkDcRecordsDirtyUseCase>(
            DcRecordsStores{local->GetLocalTransactionProvider()->Provide(),
                            local->GetLocalDcDaysResultsRepositoryProvider()->Provide(),
                            local->GetLocalDcGameSavesRepositoryProvider()->Provide(),
                            local->GetLocalDcMonthsSummariesRepositoryProvider()->Provide(),
                            local->GetLocalDcDayResultAuthenticatorProvider()->Provide(),
                            local->GetLocalDcGameSaveAuthenticatorProvider()->Provide(),
                            local->GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
                            local->GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide()});
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges::DI
