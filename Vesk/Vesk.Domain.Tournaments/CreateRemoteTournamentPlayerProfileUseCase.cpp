#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPush.h"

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
}  // namespace

CreateRemoteTournamentPlayerProfileUseCase::CreateRemoteTournamentPlayerProfileUseCase(
    std::shared_ptr<ILocalTournamentsPlayersRepository> players,
    std::shared_ptr<ILocalTournamentsPlayersProfilesRepository> profiles,
    std::shared_ptr<ILocalTournamentsPlayersGamesStatisticsRepository> statistics,
    std::shared_ptr<ILocalTournamentsPlayersResultsRepository> results,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> remoteProfiles,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator)
    : _players(std::move(players)),
      _profiles(std::move(profiles)),
      _statistics(std::move(statistics)),
      _results(std::move(results)),
      _remoteProfiles(std::move(remoteProfiles)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)),
      _resultAuthenticator(std::move(resultAuthenticator)) {
    if (!_players || !_profiles || !_statistics || !_results || !_remoteProfiles ||
        !_statisticsAuthenticator || !_resultAuthenticator)
        throw Platform::ArgumentNullException("CreateRemoteTournamentPlayerProfileUseCase");
}

Platform::Async::Task<bool> CreateRemoteTournamentPlayerProfileUseCase::Execute(
    const CreateRemoteTournamentPlayerProfileUseCaseArgs& args) {
    const auto request = args;
    const auto players = _players;
    const auto statistics = _statistics;
    const auto results = _results;
    const auto remoteProfiles = _remoteProfiles;
    const auto statisticsAuthenticator = _statisticsAuthenticator;
    const auto resultAuthenticator = _resultAuthenticator;
    // The rows that were dirty when read: a failed write gives back exactly their flags.
    std::optional<LocalTournamentPlayer> dirtyPlayer;
    std::vector<LocalTournamentPlayerGameStatisticsItem> dirtyStatistics;
    std::vector<LocalTournamentPlayerResult> dirtyResults;
    bool flagsCleared = false;
    try {
        auto profile = _profiles->GetLocalTournamentPlayerProfile(request.TournamentId, request.SeasonId, request.UserId);
        auto result = results->GetLocalTournamentPlayerResult(request.UserId, request.TournamentId, request.SeasonId);
        if (!profile || !result)
            throw Platform::Exception("Both Player profile and Player result are required!");
        if (!resultAuthenticator->IsAuthentic(*result))
            result = InvalidateTournamentPlayerResult(*results, request, *resultAuthenticator);
        Data::Tournaments::Remote::CreateOrUpdateRemoteTournamentPlayerProfileArgs write{
            CreateTournamentPlayerProfile(*profile, *statisticsAuthenticator), result->Result(),
            request.InvalidateJoinedAt};
        if (profile->LocalTournamentPlayer().IsDirty())
            dirtyPlayer = profile->LocalTournamentPlayer();
        dirtyStatistics = DirtyRowsOf(profile->UserGameStatistics());
        if (result->IsDirty())
            dirtyResults.push_back(*result);
        players->SetDirty(request.UserId, request.TournamentId, request.SeasonId, false);
        statistics->SetDirty(request.UserId, request.TournamentId, request.SeasonId, false);
        results->SetDirty(request.UserId, request.TournamentId, request.SeasonId, false);
        flagsCleared = true;
        auto writing = remoteProfiles->CreateOrUpdateRemoteTournamentPlayerProfile(write);
        co_await writing;
        co_return true;
    } catch (const std::exception& exception) {
        Core::VLog::LogError(exception);
    }
    if (flagsCleared) {
        try {
            if (dirtyPlayer)
                players->RestoreDirty(*dirtyPlayer);
            if (!dirtyStatistics.empty())
                statistics->RestoreDirty(dirtyStatistics);
            if (!dirtyResults.empty())
                results->RestoreDirty(dirtyResults);
        } catch (const std::exception& exception) {
            Core::VLog::LogError(exception);
        }
    }
    co_return false;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
