/*
 * Builds the five providers in the constructor, without creating a repository yet. The users and
 * statistics repositories sit directly on the database; the profiles repository is composed of
 * those two, and the leaderboard repository of those two and the database. Because the composed
 * ones go through the same providers that the getters return, all of them work on the same users
 * and statistics instances.
 */
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core/Properties/EntryValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"
#include "Vesk/Vesk.Data.Users/Local/LeaderboardUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Local::DI {

LocalUsersDataModule::LocalUsersDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    // Checked up front because the creation functions dereference the module only when first
    // asked, where a null would surface far from its cause.
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    // The module is captured by value, as a shared pointer, since the constructor's reference may
    // be gone when the function runs.
    _localUsersRepositoryProvider = Core::SingleInstance<ILocalUsersRepository>([databaseCoreModule] {
        return std::make_shared<LocalUsersRepository>(databaseCoreModule->GetDatabaseProvider()->Provide(),
                                                      std::make_unique<LocalUserFromCursorMapper>());
    });
    _localUsersGamesStatisticsRepositoryProvider =
        Core::SingleInstance<ILocalUsersGamesStatisticsRepository>([databaseCoreModule] {
            // The repository gets both directions of value conversion: a serializer for writing,
            // and a cursor mapper that works out a value's type and deserializes it for reading.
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
    // Both copies must be taken after the two assignments above; taken earlier they would be null.
    // Capturing them instead of this keeps the functions independent of the module's address.
    auto statistics = _localUsersGamesStatisticsRepositoryProvider;
    // Asking for the profiles first is fine: Provide creates the users and statistics repositories
    // if nobody has asked for them yet.
    _localUsersProfilesRepositoryProvider = Core::SingleInstance<ILocalUsersProfilesRepository>([users, statistics] {
        return std::make_shared<LocalUsersProfilesRepository>(users->Provide(), statistics->Provide());
    });
    _leaderboardUsersRepositoryProvider = Core::SingleInstance<ILeaderboardUsersRepository>([databaseCoreModule, users,
                                                                               statistics] {
        return std::make_shared<LeaderboardUsersRepository>(
            databaseCoreModule->GetDatabaseProvider()->Provide(), users->Provide(), statistics->Provide());
    });
    // Captures nothing, as the authenticator is built without the database or another repository.
    _localUserGameStatisticsItemAuthenticatorProvider = Core::SingleInstance<ILocalUserGameStatisticsItemAuthenticator>(
        [] { return std::make_shared<LocalUserGameStatisticsItemAuthenticator>(); });
}

}  // namespace Korvashane::Vesk::Data::Users::Local::DI
