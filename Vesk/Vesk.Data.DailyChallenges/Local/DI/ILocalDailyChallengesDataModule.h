#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/IDcMonthsRepositorty.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUsersMonthsRewardsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local::DI {

template <typename T>
using StoreProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

class ILocalDailyChallengesDataModule {
public:
    virtual ~ILocalDailyChallengesDataModule() = default;
    virtual StoreProvider<ILocalDcMonthsResultsRepository> GetLocalDcMonthsResultsRepositoryProvider() = 0;
    virtual StoreProvider<ILocalDcUsersMonthsRewardsRepository>
    GetLocalDcUsersMonthsRewardsRepositoryProvider() = 0;
    virtual StoreProvider<ILocalDcDaysResultsRepository> GetLocalDcDaysResultsRepositoryProvider() = 0;
    virtual StoreProvider<ILocalDcGamesSavesRepository> GetLocalDcGameSavesRepositoryProvider() = 0;
    virtual StoreProvider<ILocalDcMonthsSummariesRepository>
    GetLocalDcMonthsSummariesRepositoryProvider() = 0;
    virtual StoreProvider<IDcMonthsRepositorty> GetDcMonthsRepositortyProvider() = 0;
    virtual StoreProvider<ILocalDcDayResultAuthenticator> GetLocalDcDayResultAuthenticatorProvider() = 0;
    virtual StoreProvider<ILocalDcGameSaveAuthenticator> GetLocalDcGameSaveAuthenticatorProvider() = 0;
    virtual StoreProvider<ILocalDcMonthResultAuthenticator> GetLocalDcMonthResultAuthenticatorProvider() = 0;
    virtual StoreProvider<ILocalDcUserMonthRewardAuthenticator>
    GetLocalDcUserMonthRewardAuthenticatorProvider() = 0;
    virtual StoreProvider<ILocalTransaction> GetLocalTransactionProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local::DI
