/*
 * Pushes one player's changed statistics of one tournament season to the cloud. Execute first
 * reads the local profile and picks a route from it: a missing or dirty player row hands the job
 * to the profile push, a clean one starts a dirty-rows push built from small steps. Those steps
 * work on what the profile held at that moment, and the send step passes the cloud's answer to the
 * clearing step through a shared vector. A failure to read the profile comes back as a false
 * answer, not as an exception.
 */
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentSeasonStatisticsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPushSteps.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::UserGameStatisticsItem;
using Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsItem;

PushTournamentSeasonStatisticsUseCase::PushTournamentSeasonStatisticsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
        localStatistics,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersGamesStatisticsRepository>
        remoteStatistics,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
    std::shared_ptr<ICreateRemoteTournamentPlayerProfileUseCase> profilePush,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties)
    : _localStatistics(std::move(localStatistics)),
      _remoteStatistics(std::move(remoteStatistics)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)),
      _profiles(std::move(profiles)),
      _profilePush(std::move(profilePush)),
      _gamesProperties(std::move(gamesProperties)) {
    // The checks look at the members because the parameters have been moved from by now and would
    // be null even for good input.
    if (!_localStatistics)
        throw Platform::ArgumentNullException("localStatistics");
    if (!_remoteStatistics)
        throw Platform::ArgumentNullException("remoteStatistics");
    if (!_statisticsAuthenticator)
        throw Platform::ArgumentNullException("statisticsAuthenticator");
    if (!_profiles)
        throw Platform::ArgumentNullException("profiles");
    if (!_profilePush)
        throw Platform::ArgumentNullException("profilePush");
    if (!_gamesProperties)
        throw Platform::ArgumentNullException("gamesProperties");
}

// Dirty rows left out (a failing token) are cleared with the others once the write is
// acknowledged: they are not sent until they change.
Platform::Async::Task<bool> PushTournamentSeasonStatisticsUseCase::Execute(
    const PushTournamentSeasonStatisticsUseCaseArgs& args) {
    // The steps below may run after Execute has returned, so they capture these copies by value
    // and touch neither this object nor the args reference.
    auto local = _localStatistics;
    auto remote = _remoteStatistics;
    auto authenticator = _statisticsAuthenticator;
    auto gamesProperties = _gamesProperties;
    auto ids = args;
    std::optional<Data::Tournaments::Local::LocalTournamentPlayerProfile> profile;
    try {
        profile = _profiles->GetLocalTournamentPlayerProfile(ids.TournamentId, ids.TournamentSeasonId, ids.UserId);
    } catch (...) {
        Core::VLog::LogPublicWarning(std::current_exception());
        return Platform::Async::Task<bool>::FromResult(false);
    }
    // The absent case is tested first, since the right-hand test dereferences the profile.
    // Registration passes its new-player flag in the fourth place; here it is false.
    if (!profile || profile->LocalTournamentPlayer().IsDirty())
        return _profilePush->Execute({ids.UserId, ids.TournamentId, ids.TournamentSeasonId, false});

    auto player = profile->TournamentPlayer();
    auto rows = profile->UserGameStatistics();
    auto written = std::make_shared<std::vector<UserGameStatisticsItem>>();
    // The last step accepts every row because the read step has already dropped the clean ones;
    // the rewards push, whose read also returns clean rows, has to test IsDirty there.
    return AnswerOf(
        RunDirtyRowsPush<LocalTournamentPlayerGameStatisticsItem, UserGameStatisticsItem>({
            [=] {
                std::vector<LocalTournamentPlayerGameStatisticsItem> dirty;
                for (const auto& row : rows) {
                    if (row.IsDirty())
                        dirty.push_back(row);
                }
                return dirty;
            },
            [=](const LocalTournamentPlayerGameStatisticsItem& row) -> std::optional<UserGameStatisticsItem> {
                if (authenticator->IsAuthentic(row))
                    return row.TournamentPlayerGameStatisticsItem().StatisticsItem();
                return std::nullopt;
            },
            [=](std::vector<UserGameStatisticsItem> items) {
                // The game properties are read when the send runs, not when Execute starts.
                // KeepAnswer is handed the shared vector, so written must not be read before this
                // step has finished.
                return KeepAnswer(remote->CreateOrUpdateRemoteTournamentPlayerGameStatistics(
                                      {ids.UserId, ids.TournamentSeasonId, ids.TournamentId, std::move(items),
                                       gamesProperties->GetGamesProperties(), player}),
                                  written);
            },
            [=](const std::vector<LocalTournamentPlayerGameStatisticsItem>& sent) {
                local->ClearDirty(Settled(sent, *written, *authenticator));
            },
            {},
            [](const std::exception_ptr& failure) { Core::VLog::LogPublicWarning(failure); },
            [](const LocalTournamentPlayerGameStatisticsItem&) { return true; },
        }),
        true);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
