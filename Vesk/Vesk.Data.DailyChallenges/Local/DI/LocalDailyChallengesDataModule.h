#pragma once
// The local daily-challenge stores, authenticators and transaction, one each for the run, made on their first
// request over the database of the database core module.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/ILocalDailyChallengesDataModule.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local::DI {

class LocalDailyChallengesDataModule final : public ILocalDailyChallengesDataModule {
public:
    explicit LocalDailyChallengesDataModule(
        const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    StoreProvider<ILocalDcMonthsResultsRepository> GetLocalDcMonthsResultsRepositoryProvider() override {
        return _monthsResults;
    }
    StoreProvider<ILocalDcUsersMonthsRewardsRepository> GetLocalDcUsersMonthsRewardsRepositoryProvider()
        override {
        return _monthsRewards;
    }
    StoreProvider<ILocalDcDaysResultsRepository> GetLocalDcDaysResultsRepositoryProvider() override {
        return _daysResults;
    }
    StoreProvider<ILocalDcGamesSavesRepository> GetLocalDcGameSavesRepositoryProvider() override {
        return _gamesSaves;
    }
    StoreProvider<ILocalDcMonthsSummariesRepository> GetLocalDcMonthsSummariesRepositoryProvider() override {
        return _monthsSummaries;
    }
    StoreProvider<IDcMonthsRepositorty> GetDcMonthsRepositortyProvider() override { return _months; }
    StoreProvider<ILocalDcDayResultAuthenticator> GetLocalDcDayResultAuthenticatorProvider() override {
        return _dayResultAuthenticator;
    }
    StoreProvider<ILocalDcGameSaveAuthenticator> GetLocalDcGameSaveAuthenticatorProvider() override {
        return _gameSaveAuthenticator;
    }
    StoreProvider<ILocalDcMonthResultAuthenticator> GetLocalDcMonthResultAuthenticatorProvider() override {
        return _monthResultAuthenticator;
    }
    StoreProvider<ILocalDcUserMonthRewardAuthenticator> GetLocalDcUserMonthRewardAuthenticatorProvider()
        override {
        return _userMonthRewardAuthenticator;
    }
    StoreProvider<ILocalTransaction> GetLocalTransactionProvider() override { return _transaction; }

private:
    StoreProvider<ILocalDcMonthsResultsRepository> _monthsResults;
    StoreProvider<ILocalDcUsersMonthsRewardsRepository> _monthsRewards;
    StoreProvider<ILocalDcDaysResultsRepository> _daysResults;
    StoreProvider<ILocalDcGamesSavesRepository> _gamesSaves;
    StoreProvider<ILocalDcMonthsSummariesRepository> _monthsSummaries;
    StoreProvider<IDcMonthsRepositorty> _months;
    StoreProvider<ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
    StoreProvider<ILocalDcGameSaveAuthenticator> _gameSaveAuthenticator;
    StoreProvider<ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
    StoreProvider<ILocalDcUserMonthRewardAuthenticator> _userMonthRewardAuthenticator;
    StoreProvider<ILocalTransaction> _transaction;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local::DI
