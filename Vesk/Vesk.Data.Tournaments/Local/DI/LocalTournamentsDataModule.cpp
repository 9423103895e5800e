/*
 * Composes the local tournament data layer. The constructor makes the mappers that several
 * repositories share, then gives each provider a creation function that captures what its object
 * needs. Repositories get the database from the database module inside those functions. The order
 * of the assignments matters in one place: the statistics provider must be set before the profiles
 * provider, whose function uses it.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/DI/LocalTournamentsDataModule.h"

#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core/Properties/EntryValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyTypeFromEntryIdMapper.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersGamesStatisticsResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardTypeFromEntryIdMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentLeaderboardSortingOrderFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPeriodTypeFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonDurationTypeFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsLeaderboardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsPlayersResultRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsSeasonsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Local::DI {

namespace {
using std::make_unique;
}  // namespace

LocalTournamentsDataModule::LocalTournamentsDataModule(
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule) {
    // Checked before anything is built, because the database function below dereferences the
    // module without a test.
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");

    // Stateless readers, made once and handed to every repository that needs them.
    auto scheduleFromCursorMapper = std::make_shared<TournamentScheduleFromCursorMapper>(
        std::make_shared<TournamentPeriodTypeFromEntryValueMapper>(),
        std::make_shared<TournamentSeasonDurationTypeFromEntryValueMapper>());
    // Shared by the tournaments and the seasons repositories, so both read a stored season state
    // by the same rule.
    std::shared_ptr<SeasonStateMapper> seasonStateMapper =
        std::make_shared<TournamentSeasonStateFromEntryValueMapper>();
    // Used together with the property type mapper by the statistics and the game results
    // repositories. The pointer is to const, so sharing it gives access to const methods only.
    std::shared_ptr<const Core::Properties::IEntryValueDeserializer> entryValueDeserializer =
        std::make_shared<Core::Properties::EntryValueDeserializer>();
    std::shared_ptr<PropertyTypeMapper> propertyTypeMapper =
        std::make_shared<Core::Properties::PropertyTypeFromEntryIdMapper>();
    // Shared by the three repositories that read rewards: the configured ones, those joined with
    // results, and the players' own.
    std::shared_ptr<RewardTypeMapper> rewardTypeMapper = std::make_shared<RewardTypeFromEntryIdMapper>();
    // Shared by the result rewards and the players' results repositories.
    std::shared_ptr<ResultStateMapper> resultStateMapper =
        std::make_shared<TournamentPlayerResultStateFromEntryValueMapper>();
    // Asks the module for the database at each call, not now, so constructing this module does not
    // request it. Every creation function that captures this one holds a copy of the module's
    // shared pointer, which keeps the module alive for as long as that function exists.
    auto database = [databaseCoreModule] { return databaseCoreModule->GetDatabaseProvider()->Provide(); };

    // Captures here and below are by value because these locals end with the constructor, while
    // the provider keeps the function; references would dangle.
    _tournamentsRepositoryProvider = Core::SingleInstance<ITournamentsRepository>([database, seasonStateMapper] {
        // The season state mapper is needed because a tournament is read together with its last
        // season. Mappers made with make_unique belong to this one repository.
        return std::make_shared<TournamentsRepository>(
            database(), make_unique<TournamentFromCursorMapper>(seasonStateMapper),
            make_unique<TournamentInfoFromCursorMapper>());
    });
    _tournamentsRewardsRepositoryProvider =
        Core::SingleInstance<ITournamentsRewardsRepository>([database, rewardTypeMapper] {
            // Takes the result state mapper before the season state mapper; the seasons repository
            // below takes the same two in the opposite order.
            return std::make_shared<TournamentsRewardsRepository>(
                database(), make_unique<TournamentRewardFromCursorMapper>(rewardTypeMapper),
                make_unique<TournamentPlayerResultStateToEntryValueMapper>(),
                make_unique<TournamentSeasonStateToEntryValueMapper>());
        });
    _tournamentsSchedulesRepositoryProvider =
        Core::SingleInstance<ITournamentsSchedulesRepository>([database, scheduleFromCursorMapper] {
            // The cursor mapper is the shared one made above, while the other repositories build
            // theirs in place. The two mappers made here turn period and duration types back into
            // entry values, the reverse of what the cursor mapper holds.
            return std::make_shared<TournamentsSchedulesRepository>(
                database(), scheduleFromCursorMapper, make_unique<TournamentPeriodTypeToEntryValueMapper>(),
                make_unique<TournamentSeasonDurationTypeToEntryValueMapper>());
        });
    _tournamentsSeasonsRepositoryProvider =
        Core::SingleInstance<ITournamentsSeasonsRepository>([database, seasonStateMapper] {
            // Season states go both ways: the shared mapper reads them from rows, and the one made
            // here turns them into entry values.
            return std::make_shared<TournamentsSeasonsRepository>(
                database(), make_unique<TournamentSeasonFromCursorMapper>(seasonStateMapper),
                make_unique<TournamentSeasonStateToEntryValueMapper>(),
                make_unique<TournamentPlayerResultStateToEntryValueMapper>());
        });
    _tournamentsLeaderboardsRepositoryProvider = Core::SingleInstance<ITournamentsLeaderboardsRepository>([database] {
        // The sorting order mapper is made inside the function because no other repository uses
        // it, so the database is the only capture.
        return std::make_shared<TournamentsLeaderboardsRepository>(
            database(),
            make_unique<TournamentLeaderboardFromCursorMapper>(
                std::make_shared<TournamentLeaderboardSortingOrderFromEntryValueMapper>()),
            make_unique<TournamentPlayerResultStateToEntryValueMapper>(),
            make_unique<TournamentSeasonStateToEntryValueMapper>());
    });
    _tournamentsPlayersResultRewardsRepositoryProvider =
        Core::SingleInstance<ITournamentsPlayersResultRewardsRepository>([database, resultStateMapper, rewardTypeMapper] {
            // Needs both shared mappers because one entry carries a result state and, where there
            // is a reward, its type.
            return std::make_shared<TournamentsPlayersResultRewardsRepository>(
                database(),
                make_unique<TournamentPlayerResultRewardFromCursorMapper>(resultStateMapper,
                                                                          rewardTypeMapper),
                make_unique<TournamentPlayerResultStateToEntryValueMapper>());
        });
    _localTournamentsPlayersRepositoryProvider = Core::SingleInstance<ILocalTournamentsPlayersRepository>(
        [database] { return std::make_shared<LocalTournamentsPlayersRepository>(database()); });
    _localTournamentsPlayersGamesStatisticsRepositoryProvider =
        Core::SingleInstance<ILocalTournamentsPlayersGamesStatisticsRepository>(
            [database, entryValueDeserializer, propertyTypeMapper] {
                // The serializer goes to the repository itself, while the deserializer and the
                // property type mapper go into the cursor mapper, which reads values back from
                // rows.
                return std::make_shared<LocalTournamentsPlayersGamesStatisticsRepository>(
                    database(), make_unique<Core::Properties::PropertyValueToEntryValueSerializer>(),
                    make_unique<LocalTournamentPlayerGameStatisticsItemFromCursorMapper>(
                        entryValueDeserializer, propertyTypeMapper));
            });
    // The module outlives every repository it hands out, so a creation function may reach
    // back into this module's own providers: the profiles share the one statistics repository.
    auto statistics = _localTournamentsPlayersGamesStatisticsRepositoryProvider;
    // Captures a copy of the statistics provider, not this module, so the function does not depend
    // on the module's address. Taken before the assignment above, that copy would be null and the
    // call of Provide on it would fail.
    _localTournamentPlayersProfilesRepositoryProvider =
        Core::SingleInstance<ILocalTournamentsPlayersProfilesRepository>([database, statistics] {
            // Creating the profiles repository may first create the statistics repository. The
            // statistics function does not ask for the profiles, so the two cannot wait on each
            // other.
            return std::make_shared<LocalTournamentsPlayersProfilesRepository>(
                database(), statistics->Provide(), make_unique<LocalTournamentPlayerFromCursorMapper>());
        });
    _localTournamentsPlayersResultsRepositoryProvider =
        Core::SingleInstance<ILocalTournamentsPlayersResultsRepository>([database, resultStateMapper] {
            // Result states are read with the shared mapper and turned into entry values with a
            // new one. For season states there is only the mapper to entry values.
            return std::make_shared<LocalTournamentsPlayersResultsRepository>(
                database(), make_unique<TournamentPlayerResultStateToEntryValueMapper>(),
                make_unique<TournamentSeasonStateToEntryValueMapper>(),
                make_unique<LocalTournamentPlayerResultFromCursorMapper>(resultStateMapper));
        });
    _localTournamentsPlayersRewardsRepositoryProvider =
        Core::SingleInstance<ILocalTournamentsPlayersRewardsRepository>([database, rewardTypeMapper] {
            // The two reward type mappers go in opposite directions: the new one gives the entry
            // id for a type, and the shared one finds the type for an entry id.
            return std::make_shared<LocalTournamentsPlayersRewardsRepository>(
                database(), make_unique<RewardTypeToEntryIdMapper>(),
                make_unique<LocalTournamentPlayerRewardFromCursorMapper>(rewardTypeMapper),
                make_unique<TournamentPlayerResultStateToEntryValueMapper>());
        });
    _localTournamentsPlayersGamesResultsRepositoryProvider =
        Core::SingleInstance<ILocalTournamentsPlayersGamesStatisticsResultsRepository>(
            [database, entryValueDeserializer, propertyTypeMapper] {
                // Uses the same deserializer and property type mapper as the statistics
                // repository, so a stored property is interpreted alike in both. It gets no
                // serializer.
                return std::make_shared<LocalTournamentsPlayersGamesStatisticsResultsRepository>(
                    database(), make_unique<LocalTournamentPlayerGameResultFromCursorMapper>(
                                    entryValueDeserializer, propertyTypeMapper));
            });
    // The authenticators capture nothing, so creating one does not ask the database module for
    // anything.
    _localTournamentPlayerGameStatisticsItemAuthenticatorProvider =
        Core::SingleInstance<ILocalTournamentPlayerGameStatisticsItemAuthenticator>(
            [] { return std::make_shared<LocalTournamentPlayerGameStatisticsItemAuthenticator>(); });
    _localTournamentPlayerResultAuthenticatorProvider = Core::SingleInstance<ILocalTournamentPlayerResultAuthenticator>(
        [] { return std::make_shared<LocalTournamentPlayerResultAuthenticator>(); });
    // The template argument names the interface, so callers see only that; the concrete class
    // appears just inside the function and can be exchanged there.
    _localTournamentPlayerRewardAuthenticatorProvider = Core::SingleInstance<ILocalTournamentPlayerRewardAuthenticator>(
        [] { return std::make_shared<LocalTournamentPlayerRewardAuthenticator>(); });
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local::DI
