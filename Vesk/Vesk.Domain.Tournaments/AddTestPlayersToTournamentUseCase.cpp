/*
 * Fills a tournament season with generated players, working on local data only. For each player
 * the loop in Execute makes an id, waits until CreateUserLocally has stored the user, then
 * registers that user through the shared TournamentPlayerLocalCreation, with RandomValueOf
 * supplying the statistics. The collaborators sit in one immutable object that each coroutine
 * holds by shared pointer, so a run does not depend on the use case staying alive.
 */
#include "Vesk/Vesk.Domain.Tournaments/AddTestPlayersToTournamentUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::GamePropertyType;
using Core::Properties::PropertyValue;

namespace {
// A whole number as a value of the property's own type, so it ranks with real players' values.
PropertyValue RandomValueOf(GamePropertyType type) {
    const std::int32_t number = Platform::Random::Range(0, 10000);
    // The same number takes a different form per type: 42 becomes 42.0 for Double and the text
    // "42" for String.
    switch (type) {
        case GamePropertyType::Integer:
            return PropertyValue(type, number);
        case GamePropertyType::Long:
            return PropertyValue(type, static_cast<std::int64_t>(number));
        case GamePropertyType::BigInteger:
            return PropertyValue(type, mpz_class(number));
        case GamePropertyType::Double:
            return PropertyValue(type, static_cast<double>(number));
        case GamePropertyType::String:
            return PropertyValue(type, std::to_string(number));
    }
    // Reached only by a type not listed above, which gets a value built from the type alone,
    // without the drawn number.
    return PropertyValue(type);
}
}  // namespace

// The constructor fills these fields by position, so their order here must match the braces there.
struct AddTestPlayersToTournamentUseCase::Collaborators {
    TournamentPlayerLocalCreation Creation;
    std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> Generator;
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> LocalUsers;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> Profiles;
};

AddTestPlayersToTournamentUseCase::AddTestPlayersToTournamentUseCase(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> usersAttributesGenerator,
    std::shared_ptr<Data::Games::Local::IGamesRepository> games,
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsers,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> results,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> statistics,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator) {
    // All pointers are tested before any is moved; the exception names the class, not the missing
    // argument.
    if (!database || !usersAttributesGenerator || !games || !localUsers || !gamesProperties || !players ||
        !profiles || !results || !statistics || !statisticsAuthenticator || !resultAuthenticator)
        throw Platform::ArgumentNullException("AddTestPlayersToTournamentUseCase");
    // The inner braces also go by position: statistics come before results here, the reverse of
    // the constructor's parameters.
    _with = std::make_shared<const Collaborators>(Collaborators{
        TournamentPlayerLocalCreation{std::move(database), std::move(games), std::move(gamesProperties),
                                      std::move(players), std::move(statistics), std::move(results),
                                      std::move(statisticsAuthenticator), std::move(resultAuthenticator)},
        std::move(usersAttributesGenerator), std::move(localUsers), std::move(profiles)});
}

// Static, with both arguments taken by value, so the coroutine frame owns all it uses across its
// two waits. The user is stored only once name and avatar have both arrived; if either fails, no
// user row is written.
Platform::Async::Task<> AddTestPlayersToTournamentUseCase::CreateUserLocally(std::shared_ptr<const Collaborators> with,
                                                                            std::string userId) {
    auto naming = with->Generator->GetRandomUserName();
    auto name = co_await naming;
    auto picking = with->Generator->GetRandomUserAvatar();
    auto avatar = co_await picking;
    with->LocalUsers->CreateLocalUser(
        Data::Users::UserRawData(userId, name, avatar, with->Generator->GetCultureCountryCode()));
}

Platform::Async::Task<bool> AddTestPlayersToTournamentUseCase::Execute(const AddTestPlayersToTournamentUseCaseArgs& args) {
    // Both copies are made before the first co_await: args may be gone and this object destroyed
    // while the loop is suspended, so nothing below reads args or a member.
    const auto request = args;
    const auto with = _with;
    // An amount of zero or less adds nobody and still answers true.
    for (std::int32_t i = 0; i < request.Amount; ++i) {
        const auto userId = Core::Identifier::CreateId();
        auto creatingUser = CreateUserLocally(with, userId);
        // The user must be stored before the registration below refers to the id; a failure here
        // ends the loop through the exception.
        co_await creatingUser;

        auto profile = with->Profiles->GetLocalTournamentPlayerProfile(request.TournamentId, request.TournamentSeasonId, userId);
        auto result = with->Creation.Results->GetLocalTournamentPlayerResult(userId, request.TournamentId,
                                                                             request.TournamentSeasonId);
        // Registration is skipped only when profile and result both exist; a profile without a
        // result still goes through creation.
        if (!profile || !result)
            with->Creation.CreateLocalTournamentPlayerProfile(
                userId, request.TournamentId, request.TournamentSeasonId,
                [](const Core::Entities::GameProperty& property) { return RandomValueOf(property.Type()); },
                std::int64_t{0});
    }
    // Says that the loop ran to its end; a failure reaches the caller as an exception, not as
    // false.
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
