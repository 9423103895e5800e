#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPushSteps.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using namespace Data::Tournaments::Local;

namespace {
// A result whose token fails starts over as pending, created now.
LocalTournamentPlayerResult InvalidateTournamentPlayerResult(
    ILocalTournamentsPlayersResultsRepository& results,
    const CreateRemoteTournamentPlayerProfileUseCaseArgs& args,
    const ILocalTournamentPlayerResultAuthenticator& authenticator) {
    auto now = Core::UnixTime::GetUnixTimestamp();
    Core::Entities::TournamentPlayerResult renewed(args.UserId, args.TournamentId, args.SeasonId,
                                                   Core::Entities::TournamentPlayerResultState::Pending, now, now);
    auto token = authenticator.CreateToken(renewed);
    results.AddOrUpdate({LocalTournamentPlayerResult(renewed, std::move(token), true)});
    auto stored = results.GetLocalTournamentPlayerResult(args.UserId, args.TournamentId, args.SeasonId);
    if (!stored)
        throw Platform::Exception("Unexpected behaviour!");
    return std::move(*stored);
}

Core::Entities::TournamentPlayerProfile CreateTournamentPlayerProfile(
    const LocalTournamentPlayerProfile& profile,
    const ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) {
    std::vector<Core::Entities::UserGameStatisticsItem> items;
    for (const auto& row : profile.UserGameStatistics()) {
        if (authenticator.IsAuthentic(row))
            items.push_back(row.TournamentPlayerGameStatisticsItem().StatisticsItem());
    }
    return Core::Entities::TournamentPlayerProfile(profile.TournamentPlayer(), std::move(items));
}

// What the push reads: the player with the season's statistics, and the season's result. A
// season only pulled here has no result row; its entry is sent alone.
struct ProfileRows {
    LocalTournamentPlayerProfile Profile;
    std::optional<LocalTournamentPlayerResult> Result;
};

}  // namespace

CreateRemoteTournamentPlayerProfileUseCase::CreateRemoteTournamentPlayerProfileUseCase(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<ILocalTournamentsPlayersRepository> players,
    std::shared_ptr<ILocalTournamentsPlayersProfilesRepository> profiles,
    std::shared_ptr<ILocalTournamentsPlayersGamesStatisticsRepository> statistics,
    std::shared_ptr<ILocalTournamentsPlayersResultsRepository> results,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> remoteProfiles,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties)
    : _database(std::move(database)),
      _players(std::move(players)),
      _profiles(std::move(profiles)),
      _statistics(std::move(statistics)),
      _results(std::move(results)),
      _remoteProfiles(std::move(remoteProfiles)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)),
      _resultAuthenticator(std::move(resultAuthenticator)),
      _gamesProperties(std::move(gamesProperties)) {
    if (!_database || !_players || !_profiles || !_statistics || !_results || !_remoteProfiles ||
        !_statisticsAuthenticator || !_resultAuthenticator || !_gamesProperties)
        throw Platform::ArgumentNullException("CreateRemoteTournamentPlayerProfileUseCase");
}

// An entry without the join (the first write failed) takes the join with this write. Once the
// write is acknowledged, in one local transaction, the player, statistics and result rows that
// still hold what was sent are clean and the statistics hold what the entry holds; failing
// statistics rows, left out of the write, are cleared with the rest.
Platform::Async::Task<bool> CreateRemoteTournamentPlayerProfileUseCase::Execute(
    const CreateRemoteTournamentPlayerProfileUseCaseArgs& args) {
    const auto request = args;
    const auto database = _database;
    const auto players = _players;
    const auto profiles = _profiles;
    const auto statistics = _statistics;
    const auto results = _results;
    const auto remoteProfiles = _remoteProfiles;
    const auto statisticsAuthenticator = _statisticsAuthenticator;
    const auto resultAuthenticator = _resultAuthenticator;
    const auto gamesProperties = _gamesProperties;
    auto written = std::make_shared<std::vector<Core::Entities::UserGameStatisticsItem>>();
    using Write = Data::Tournaments::Remote::CreateOrUpdateRemoteTournamentPlayerProfileArgs;
    return AnswerOf(
        RunDirtyRowsPush<ProfileRows, Write>({
            [=] {
                auto profile =
                    profiles->GetLocalTournamentPlayerProfile(request.TournamentId, request.SeasonId, request.UserId);
                auto result =
                    results->GetLocalTournamentPlayerResult(request.UserId, request.TournamentId, request.SeasonId);
                // A dirty player row without a result is a season this device only pulled,
                // marked for an account that lost it: its entry goes alone. A pending result
                // made here would overwrite the one the registering device holds.
                if (!profile || (!result && !profile->LocalTournamentPlayer().IsDirty()))
                    throw Platform::Exception("Both Player profile and Player result are required!");
                if (result && !resultAuthenticator->IsAuthentic(*result))
                    result = InvalidateTournamentPlayerResult(*results, request, *resultAuthenticator);
                std::vector<ProfileRows> rows;
                rows.push_back({std::move(*profile), std::move(result)});
                return rows;
            },
            [=](const ProfileRows& rows) -> std::optional<Write> {
                return Write{CreateTournamentPlayerProfile(rows.Profile, *statisticsAuthenticator),
                             rows.Result ? std::optional(rows.Result->Result()) : std::nullopt,
                             request.InvalidateJoinedAt, gamesProperties->GetGamesProperties()};
            },
            [=](std::vector<Write> writes) {
                return KeepAnswer(remoteProfiles->CreateOrUpdateRemoteTournamentPlayerProfile(writes.front()), written);
            },
            [=](const std::vector<ProfileRows>& sent) {
                const auto& rows = sent.front();
                TournamentsTransaction::Run(*database, [&] {
                    players->ClearDirty(rows.Profile.LocalTournamentPlayer());
                    statistics->ClearDirty(Settled(rows.Profile.UserGameStatistics(), *written, *statisticsAuthenticator));
                    if (rows.Result)
                        results->ClearDirty({*rows.Result});
                });
            },
            {},
            [](const std::exception_ptr& failure) { Core::VLog::LogError(failure); },
        }),
        false);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
