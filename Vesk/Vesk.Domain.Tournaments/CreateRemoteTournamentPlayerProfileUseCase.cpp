#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.Tournaments/PushAnswer.h"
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

// What the push reads: the player with the season's statistics, and the season's result.
struct ProfileRows {
    LocalTournamentPlayerProfile Profile;
    LocalTournamentPlayerResult Result;
};

std::vector<SettledStatistic> SettledAsSent(const LocalTournamentPlayerProfile& profile) {
    std::vector<SettledStatistic> settled;
    for (const auto& row : profile.UserGameStatistics())
        settled.push_back({row, LocalTournamentPlayerGameStatisticsItem(row.TournamentPlayerGameStatisticsItem(),
                                                                        row.Token(), false)});
    return settled;
}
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
        resultAuthenticator)
    : _database(std::move(database)),
      _players(std::move(players)),
      _profiles(std::move(profiles)),
      _statistics(std::move(statistics)),
      _results(std::move(results)),
      _remoteProfiles(std::move(remoteProfiles)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)),
      _resultAuthenticator(std::move(resultAuthenticator)) {
    if (!_database || !_players || !_profiles || !_statistics || !_results || !_remoteProfiles ||
        !_statisticsAuthenticator || !_resultAuthenticator)
        throw Platform::ArgumentNullException("CreateRemoteTournamentPlayerProfileUseCase");
}

// A dirty player row holds a join the cloud lacks (its first write failed): the join goes with
// the entry. Once the write is acknowledged the player, statistics and result rows that still
// hold what was sent are clean, in one local transaction; failing statistics rows, left out of
// the write, are cleared with the rest.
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
    using Write = Data::Tournaments::Remote::CreateOrUpdateRemoteTournamentPlayerProfileArgs;
    return AnswerOf(
        RunDirtyRowsPush<ProfileRows, Write>({
            [=] {
                auto profile =
                    profiles->GetLocalTournamentPlayerProfile(request.TournamentId, request.SeasonId, request.UserId);
                auto result =
                    results->GetLocalTournamentPlayerResult(request.UserId, request.TournamentId, request.SeasonId);
                if (!profile || !result)
                    throw Platform::Exception("Both Player profile and Player result are required!");
                if (!resultAuthenticator->IsAuthentic(*result))
                    result = InvalidateTournamentPlayerResult(*results, request, *resultAuthenticator);
                std::vector<ProfileRows> rows;
                rows.push_back({std::move(*profile), std::move(*result)});
                return rows;
            },
            [=](const ProfileRows& rows) -> std::optional<Write> {
                Write write{CreateTournamentPlayerProfile(rows.Profile, *statisticsAuthenticator),
                            rows.Result.Result(), request.InvalidateJoinedAt};
                write.WriteJoinedAt = rows.Profile.LocalTournamentPlayer().IsDirty();
                return write;
            },
            [=](std::vector<Write> writes) {
                return remoteProfiles->CreateOrUpdateRemoteTournamentPlayerProfile(writes.front());
            },
            [=](const std::vector<ProfileRows>& sent) {
                const auto& rows = sent.front();
                TournamentsTransaction::Run(*database, [&] {
                    players->ClearDirty(rows.Profile.LocalTournamentPlayer());
                    statistics->ClearDirty(SettledAsSent(rows.Profile));
                    results->ClearDirty({rows.Result});
                });
            },
            {},
            [](const std::exception_ptr& failure) { Core::VLog::LogError(failure); },
        }),
        false);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
