#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/LocalDailyChallengesDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthFromCursorMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthStateFromEntryIdMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthsRepositorty.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultFromCursorMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveFromCursorMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultFromCursorMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthSummaryFromCursorMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthsResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardFromCursorMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUsersMonthsRewardsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/MonthStateEntryIdFromDcMonthStateMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/SingleStore.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local::DI {

LocalDailyChallengesDataModule::LocalDailyChallengesDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    auto database = [databaseCoreModule] { return databaseCoreModule->GetDatabaseProvider()->Provide(); };
    _monthsResults = SingleStore<ILocalDcMonthsResultsRepository>([database] {
        return std::make_shared<LocalDcMonthsResultsRepository>(
            database(),
            std::make_unique<LocalDcMonthResultFromCursorMapper>(
                std::make_unique<DcMonthStateFromEntryIdMapper>()),
            std::make_unique<MonthStateEntryIdFromDcMonthStateMapper>());
    });
    _monthsRewards = SingleStore<ILocalDcUsersMonthsRewardsRepository>([database] {
        return std::make_shared<LocalDcUsersMonthsRewardsRepository>(
            database(), std::make_unique<LocalDcUserMonthRewardFromCursorMapper>());
    });
    _daysResults = SingleStore<ILocalDcDaysResultsRepository>([database] {
        return std::make_shared<LocalDcDaysResultsRepository>(
            database(), std::make_unique<LocalDcDayResultFromCursorMapper>());
    });
    _gamesSaves = SingleStore<ILocalDcGamesSavesRepository>([database] {
        return std::make_shared<LocalDcGamesSavesRepository>(
            database(), std::make_unique<LocalDcGameSaveFromCursorMapper>());
    });
    _monthsSummaries = SingleStore<ILocalDcMonthsSummariesRepository>([database] {
        return std::make_shared<LocalDcMonthsSummariesRepository>(
            database(), std::make_unique<LocalDcMonthSummaryFromCursorMapper>(
                            std::make_unique<DcMonthStateFromEntryIdMapper>()));
    });
    _months = SingleStore<IDcMonthsRepositorty>([database] {
        return std::make_shared<DcMonthsRepositorty>(database(), std::make_unique<DcMonthFromCursorMapper>());
    });
    _dayResultAuthenticator = SingleStore<ILocalDcDayResultAuthenticator>(
        [] { return std::make_shared<LocalDcDayResultAuthenticator>(); });
    _gameSaveAuthenticator = SingleStore<ILocalDcGameSaveAuthenticator>(
        [] { return std::make_shared<LocalDcGameSaveAuthenticator>(); });
    _monthResultAuthenticator = SingleStore<ILocalDcMonthResultAuthenticator>(
        [] { return std::make_shared<LocalDcMonthResultAuthenticator>(); });
    _userMonthRewardAuthenticator = SingleStore<ILocalDcUserMonthRewardAuthenticator>(
        [] { return std::make_shared<LocalDcUserMonthRewardAuthenticator>(); });
    _transaction =
        SingleStore<ILocalTransaction>([database] { return std::make_shared<LocalTransaction>(database()); });
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local::DI
