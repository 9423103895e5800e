/*
 * Registers a user in a running tournament season and answers the local profile. Execute is a
 * coroutine that works in a fixed order: pull what the device lacks, check the season, read the
 * profile and the result, create missing rows, start the cloud creation and read the profile
 * again. The decisions after the pulls rest on fresh local reads, so a failed pull simply shows up
 * as a row that is still missing. The helpers are static and get their collaborators through a
 * shared pointer, which keeps those alive for work nobody waits for.
 */
#include "Vesk/Vesk.Domain.Tournaments/RegisterPlayerInTournamentUseCase.h"

#include "Platform/Async/WhenAll.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsBackground.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Data::Tournaments::Local::LocalTournamentPlayerProfile;

// Shared with the background work, which may outlive the use case.
struct RegisterPlayerInTournamentUseCase::Collaborators {
    TournamentPlayerLocalCreation Creation;
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> Seasons;
    std::shared_ptr<IPullTournamentPlayerProfileUseCase> PullProfile;
    std::shared_ptr<ICreateRemoteTournamentPlayerProfileUseCase> CreateRemoteProfile;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> Profiles;
    std::shared_ptr<IPullTournamentPlayerResultsUseCase> PullResults;
    std::shared_ptr<IPullTournamentSeasonUseCase> PullSeason;
};

RegisterPlayerInTournamentUseCase::RegisterPlayerInTournamentUseCase(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::Games::Local::IGamesRepository> games,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
    std::shared_ptr<IPullTournamentPlayerProfileUseCase> pullProfile,
    std::shared_ptr<ICreateRemoteTournamentPlayerProfileUseCase> createRemoteProfile,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
    std::shared_ptr<IPullTournamentPlayerResultsUseCase> pullResults,
    std::shared_ptr<IPullTournamentSeasonUseCase> pullSeason,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> results,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> statistics,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator) {
    // This has to come before the moves below, which empty the parameters. The exception names the
    // class, so it does not tell which argument was null.
    if (!database || !games || !gamesProperties || !seasons || !pullProfile || !createRemoteProfile ||
        !players || !profiles || !pullResults || !pullSeason || !results || !statistics ||
        !statisticsAuthenticator || !resultAuthenticator)
        throw Platform::ArgumentNullException("RegisterPlayerInTournamentUseCase");
    // Both brace lists are filled by position, so their order follows the fields of the two
    // structs and not the constructor's parameters.
    _with = std::make_shared<const Collaborators>(Collaborators{
        TournamentPlayerLocalCreation{std::move(database), std::move(games), std::move(gamesProperties),
                                      std::move(players), std::move(statistics), std::move(results),
                                      std::move(statisticsAuthenticator), std::move(resultAuthenticator)},
        std::move(seasons), std::move(pullProfile), std::move(createRemoteProfile), std::move(profiles),
        std::move(pullResults), std::move(pullSeason)});
}

Platform::Async::Task<LocalTournamentPlayerProfile> RegisterPlayerInTournamentUseCase::Execute(
    const RegisterPlayerInTournamentUseCaseArgs& args) {
    // Both are copied before the first co_await: after a suspension the caller's args and this
    // object may be gone.
    const auto request = args;
    const auto with = _with;
    co_await TryPullPlayerDataIfAbsent(with, request);

    // Read again here, since the pull may have just stored it. A season that is still absent or
    // not Running ends the registration before any row is created.
    auto season = with->Seasons->GetTournamentSeason(request.TournamentSeasonId);
    if (!season || season->State() != Core::Entities::TournamentSeasonState::Running)
        throw Platform::Exception("no active tournament season with id " + request.TournamentSeasonId + "!");

    auto profile = with->Profiles->GetLocalTournamentPlayerProfile(request.TournamentId, request.TournamentSeasonId,
                                                                   request.UserId);
    auto result = with->Creation.Results->GetLocalTournamentPlayerResult(request.UserId, request.TournamentId,
                                                                         request.TournamentSeasonId);
    // Newness depends on the profile alone and must be noted before the rows are created. With a
    // profile but no result, for example, newPlayer is false, yet the code goes on to create what
    // is missing.
    const bool newPlayer = !profile;
    if (profile && result)
        co_return *profile;

    with->Creation.CreateLocalTournamentPlayerProfile(
        request.UserId, request.TournamentId, request.TournamentSeasonId,
        [](const Core::Entities::GameProperty& property) { return Core::Properties::PropertyValue(property.Type()); },
        std::nullopt);
    // Started after the local rows have been created and not awaited, so the caller's answer does
    // not wait for the cloud.
    CreateRemoteTournamentPlayerProfile(with, request, newPlayer).Forget();

    // The earlier copy predates the creation and is empty for a new player, so it cannot be
    // returned.
    profile = with->Profiles->GetLocalTournamentPlayerProfile(request.TournamentId, request.TournamentSeasonId,
                                                              request.UserId);
    if (!profile)
        throw Platform::Exception("Unexpected behavior exception!");
    co_return *profile;
}

Platform::Async::Task<> RegisterPlayerInTournamentUseCase::TryPullPlayerDataIfAbsent(
    std::shared_ptr<const Collaborators> with, RegisterPlayerInTournamentUseCaseArgs args) {
    auto season = with->Seasons->GetTournamentSeason(args.TournamentSeasonId);
    // A stored season in another state is pulled too, as its state on this device may be out of
    // date.
    if (!season || season->State() != Core::Entities::TournamentSeasonState::Running) {
        auto pullSeason = TryPullTournamentSeason(with, args.TournamentSeasonId);
        co_await pullSeason;
    }

    // The two pulls do not depend on each other, so they are started side by side. With the player
    // stored but the result missing, one task is in the list; with both stored, none.
    std::vector<Platform::Async::Task<>> pulls;
    if (!with->Creation.Players->Contains(args.TournamentId, args.TournamentSeasonId, args.UserId))
        pulls.push_back(TryPullTournamentPlayerProfile(with, args));
    // The ids go in another order here than for the players: user, tournament, season instead of
    // tournament, season, user.
    if (!with->Creation.Results->Contains(args.UserId, args.TournamentId, args.TournamentSeasonId))
        pulls.push_back(TryPullTournamentPlayerResults(with, args));
    co_await Platform::Async::WhenAll(pulls);
}

Platform::Async::Task<> RegisterPlayerInTournamentUseCase::TryPullTournamentPlayerProfile(
    std::shared_ptr<const Collaborators> with, RegisterPlayerInTournamentUseCaseArgs args) {
    PullTournamentPlayerProfileUseCaseArgs pullArgs{args.UserId, args.TournamentId, args.TournamentSeasonId, true};
    auto pullProfile = with->PullProfile->Execute(pullArgs);
    co_await TournamentsBackground::WarnOnFailure(pullProfile);
}

Platform::Async::Task<> RegisterPlayerInTournamentUseCase::TryPullTournamentPlayerResults(
    std::shared_ptr<const Collaborators> with, RegisterPlayerInTournamentUseCaseArgs args) {
    auto resultsArgs =
        PullTournamentPlayerResultsUseCaseArgs::Builder(args.UserId).SetSeasonId(args.TournamentSeasonId).Create();
    auto pullResults = with->PullResults->Execute(resultsArgs);
    co_await TournamentsBackground::WarnOnFailure(pullResults);
}

Platform::Async::Task<> RegisterPlayerInTournamentUseCase::TryPullTournamentSeason(
    std::shared_ptr<const Collaborators> with, std::string seasonId) {
    auto pullSeason = with->PullSeason->Execute({seasonId});
    co_await TournamentsBackground::WarnOnFailure(pullSeason);
}

Platform::Async::Task<> RegisterPlayerInTournamentUseCase::CreateRemoteTournamentPlayerProfile(
    std::shared_ptr<const Collaborators> with, RegisterPlayerInTournamentUseCaseArgs args, bool newPlayer) {
    // Execute does not await this task, so an exception leaving it would not reach the caller; it
    // is logged here instead. A failed creation also skips the pull that follows.
    try {
        CreateRemoteTournamentPlayerProfileUseCaseArgs createArgs{args.UserId, args.TournamentId,
                                                                  args.TournamentSeasonId, newPlayer};
        auto creating = with->CreateRemoteProfile->Execute(createArgs);
        co_await creating;
        // Waits for the creation to end first, so that the pull can see what it wrote; the pull
        // itself is not awaited.
        TryPullTournamentPlayerProfile(with, args).Forget();
    } catch (const std::exception& exception) {
        Core::VLog::LogError(exception);
    }
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
