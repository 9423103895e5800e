#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core/Properties/EntryValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"
#include "Vesk/Vesk.Data.Users/Local/LeaderboardUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Local::DI {

namespace {
template <typename T>
std::shared_ptr<Core::IProvider<std::shared_ptr<T>>> Single(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::SingleInstanceProvider<std::shared_ptr<T>>>(
        std::make_shared<Core::Factory<std::shared_ptr<T>>>(std::move(create)));
}
}  // namespace

LocalUsersDataModule::LocalUsersDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    _localUsersRepositoryProvider = Single<ILocalUsersRepository>([databaseCoreModule] {
        return std::make_shared<LocalUsersRepository>(databaseCoreModule->GetDatabaseProvider()->Provide(),
                                                      std::make_unique<LocalUserFromCursorMapper>());
    });
    _localUsersGamesStatisticsRepositoryProvider =
        Single<ILocalUsersGamesStatisticsRepository>([databaseCoreModule] {
            return std::make_shared<LocalUsersGamesStatisticsRepository>(
                databaseCoreModule->GetDatabaseProvider()->Provide(),
                std::make_unique<Core::Properties::PropertyValueToEntryValueSerializer>(),
                std::make_unique<LocalUserGameStatisticsItemFromCursorMapper>(
                    std::make_unique<Core::Properties::PropertyTypeFromEntryIdMapper>(),
                    std::make_unique<Core::Properties::EntryValueDeserializer>()));
        });
    // The modules outlive every repository they hand out, so the creation functions may
    // reach back into this module's own providers.
    auto users = _localUsersRepositoryProvider;
    auto statistics = _localUsersGamesStatisticsRepositoryProvider;
    _localUsersProfilesRepositoryProvider = Single<ILocalUsersProfilesRepository>([users, statistics] {
        return std::make_shared<LocalUsersProfilesRepository>(users->Provide(), statistics->Provide());
    });
    _leaderboardUsersRepositoryProvider = Single<ILeaderboardUsersRepository>([databaseCoreModule, users,
                                                                               statistics] {
        return std::make_shared<LeaderboardUsersRepository>(
            databaseCoreModule->GetDatabaseProvider()->Provide(), users->Provide(), statistics->Provide());
    });
    _localUserGameStatisticsItemAuthenticatorProvider = Single<ILocalUserGameStatisticsItemAuthenticator>(
        [] { return std::make_shared<LocalUserGameStatisticsItemAuthenticator>(); });
}

}  // namespace Korvashane::Vesk::Data::Users::Local::DI
