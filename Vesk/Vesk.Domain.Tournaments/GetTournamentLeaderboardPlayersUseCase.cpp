/*
 * Builds the ranked player list of one leaderboard, refreshing the local database from the cloud
 * first when the request asks for Remote. Execute drives everything: it checks the leaderboard,
 * pulls season and viewer profile, works out the viewer's group, pulls that group's profiles, then
 * reads and sorts local rows. Cloud data never goes straight into the answer; it is saved locally
 * and read back, so both data sources share one ranking path. The order matters, because the group
 * bound needs the season and the viewer's profile, and the rows need the saved group.
 */
#include "Vesk/Vesk.Domain.Tournaments/GetTournamentLeaderboardPlayersUseCase.h"

#include <algorithm>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::TournamentLeaderboardPlayer;
using Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsResult;

// Kept behind one shared pointer so that a running coroutine can hold all the services with a
// single copy, even if the use case object is destroyed while it is suspended. The const covers
// the pointers, not the services they point to.
struct GetTournamentLeaderboardPlayersUseCase::Collaborators {
    std::shared_ptr<Core::Database::IDatabase> Database;
    std::shared_ptr<Data::Client::IClientGateway> Client;
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> Seasons;
    std::shared_ptr<Data::Tournaments::ITournamentsLeaderboardsRepository> Leaderboards;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsResultsRepository> Rows;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> Profiles;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> RemoteProfiles;
    std::shared_ptr<IPullTournamentSeasonUseCase> PullSeason;
    std::shared_ptr<IPullTournamentPlayerProfileUseCase> PullProfile;
    std::shared_ptr<ISaveRemoteTournamentPlayerProfileUseCase> SaveProfile;
};

GetTournamentLeaderboardPlayersUseCase::GetTournamentLeaderboardPlayersUseCase(
    std::shared_ptr<Core::Database::IDatabase> database, std::shared_ptr<Data::Client::IClientGateway> client,
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
    std::shared_ptr<Data::Tournaments::ITournamentsLeaderboardsRepository> leaderboards,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsResultsRepository> rows,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> remoteProfiles,
    std::shared_ptr<IPullTournamentSeasonUseCase> pullSeason, std::shared_ptr<IPullTournamentPlayerProfileUseCase> pullProfile,
    std::shared_ptr<ISaveRemoteTournamentPlayerProfileUseCase> saveProfile) {
    // Any null collaborator is refused here, before the moves, which is why the coroutines use
    // them without checks.
    if (!database || !client || !seasons || !leaderboards || !rows || !profiles || !remoteProfiles || !pullSeason ||
        !pullProfile || !saveProfile)
        throw Platform::ArgumentNullException("GetTournamentLeaderboardPlayersUseCase");
    // The initialiser is positional and must follow the field order of Collaborators.
    _with = std::make_shared<const Collaborators>(Collaborators{
        std::move(database), std::move(client), std::move(seasons), std::move(leaderboards), std::move(rows),
        std::move(profiles), std::move(remoteProfiles), std::move(pullSeason), std::move(pullProfile),
        std::move(saveProfile)});
}

namespace {
// Plain synchronous code, so the transaction is never held across a co_await. A save that throws
// ends the loop, and the saves after it are not run.
void SaveRemoteTournamentPlayerProfiles(Core::Database::IDatabase& database,
                                        ISaveRemoteTournamentPlayerProfileUseCase& saveProfile,
                                        const std::vector<SaveRemoteTournamentPlayerProfileUseCaseArgs>& saves) {
    TournamentsTransaction::Run(database, [&] {
        for (const auto& save : saves)
            saveProfile.Execute(save);
    });
}
}  // namespace

Platform::Async::Task<std::vector<TournamentLeaderboardPlayer>> GetTournamentLeaderboardPlayersUseCase::Execute(
    const GetTournamentLeaderboardPlayersUseCaseArgs& args) {
    // The coroutine works on its own copies, since the caller's args and this object may be gone
    // after a suspension. The settings reference below points into the copy.
    const auto request = args;
    const auto with = _with;
    const auto& settings = request.TournamentLeaderboardSettings;
    const bool remote = request.DataSource == Core::Entities::DataSource::Remote;

    // Read once, so both pulls compare with the same user. The client user may differ from
    // settings.UserId(), the viewer whose leaderboard is built.
    const auto clientUser = with->Client->GetUserId();
    // Checked before any cloud work, so an unknown leaderboard fails without a pull.
    auto leaderboard =
        with->Leaderboards->GetTournamentLeaderboard(settings.TournamentId(), settings.GameId(), settings.GamePropertyId());
    if (!leaderboard)
        throw Platform::Exception("There are no tournament leaderboard with tournament_id '" + settings.TournamentId() +
                                  "' and game_id '" + settings.GameId() + "' and game_property_id '" +
                                  settings.GamePropertyId() + "'");
    if (remote)
        co_await PullTournamentData(with, clientUser, request);

    // Looked up only after the pull, which may have just stored it. A pull that stored nothing
    // without throwing ends in this exception.
    auto season = with->Seasons->GetTournamentSeason(settings.SeasonId());
    if (!season)
        throw Platform::Exception("There are no tournament season with tournament_id '" + settings.TournamentId() +
                                  "' and season_id '" + settings.SeasonId() + "'");
    // Null when the viewer is not registered, which gives a group time of 0. Otherwise a join time
    // of 1000 and an offset of 300 give 700, so a player who joined at 700 is in the group and one
    // at 699 is not. The subtraction is done unsigned because signed overflow is undefined
    // behaviour.
    auto viewer = with->Profiles->GetLocalTournamentPlayerProfile(settings.TournamentId(), settings.SeasonId(),
                                                                  settings.UserId());
    // A stored join time near the range's end wraps as the unchecked subtraction always did.
    const std::int64_t groupTime =
        viewer ? static_cast<std::int64_t>(static_cast<std::uint64_t>(viewer->TournamentPlayer().JoinedAt()) -
                                           static_cast<std::uint64_t>(std::int64_t{season->GroupTimeOffset()}))
               : 0;
    // The same settings go to the cloud query and to the local one, so both work with the same
    // group time, size and sorting order.
    Data::Tournaments::TournamentLeaderboardResultSettings resultSettings(
        settings, request.LeaderboardGameProperty, leaderboard->SortingOrder(), leaderboard->Size(), groupTime);
    if (remote)
        co_await PullTournamentPlayersProfiles(with, clientUser, resultSettings);

    auto rows = with->Rows->GetLocalTournamentPlayersGameStatisticsResults(resultSettings);
    const auto& viewerId = settings.UserId();
    // The local query can come back without the viewer, so a registered viewer's own row is
    // fetched and added, making the list one longer. This must come before the sort, which then
    // places the row by its value.
    if (viewer && std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.UserId() == viewerId; })) {
        auto own = with->Rows->GetLocalTournamentPlayerGameStatisticsResult(settings);
        if (!own)
            throw Platform::Exception("There are no tournament player game statistics item with game_id '" +
                                      settings.GameId() + "' and game_property_id '" + settings.GamePropertyId() + "'");
        rows.push_back(std::move(*own));
    }

    const bool descending = leaderboard->SortingOrder() == Core::Entities::SortingOrder::Desc;
    // Stable, so other players with equal values keep the order in which the query returned them.
    std::stable_sort(rows.begin(), rows.end(), [&](const LocalTournamentPlayerGameStatisticsResult& a,
                                                   const LocalTournamentPlayerGameStatisticsResult& b) {
        // A negative order puts a first. For Desc the sign is flipped: comparing 50 with 30 gives
        // a positive result, which turns negative, so 50 goes ahead.
        auto order = a.GamePropertyValue().PropertyValue().CompareTo(b.GamePropertyValue().PropertyValue());
        if (descending)
            order = -order;
        if (order != 0)
            return order < 0;
        // Testing both sides keeps this a strict ordering: a row compared with itself must give
        // false, or the sort's behaviour is undefined.
        return a.UserId() == viewerId && b.UserId() != viewerId;
    });

    std::vector<TournamentLeaderboardPlayer> players;
    players.reserve(rows.size());
    // Positions count the rows gathered here and equal values do not share one: values 50, 50 and
    // 30 get 1, 2 and 3.
    for (std::size_t i = 0; i < rows.size(); ++i)
        players.emplace_back(rows[i].Player(), rows[i].GamePropertyValue(), static_cast<std::int32_t>(i + 1));
    co_return players;
}

// Static with parameters by value, so the coroutine frame owns what it uses. A failed season pull
// does not stop the profile pull; the failure is raised after both.
Platform::Async::Task<> GetTournamentLeaderboardPlayersUseCase::PullTournamentData(
    std::shared_ptr<const Collaborators> with, std::string clientUser, GetTournamentLeaderboardPlayersUseCaseArgs args) {
    const auto& settings = args.TournamentLeaderboardSettings;
    std::exception_ptr failure;
    if (!with->Seasons->Contains(settings.SeasonId())) {
        try {
            // The bool answer is ignored, as Execute looks the season up itself afterwards.
            auto pullSeason = with->PullSeason->Execute({settings.SeasonId()});
            co_await pullSeason;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    try {
        // A named local, so it outlives the await of a command that takes its arguments by
        // reference. The last value is true only when the viewer is the client user.
        PullTournamentPlayerProfileUseCaseArgs pullArgs{settings.UserId(), settings.TournamentId(), settings.SeasonId(),
                                                        settings.UserId() == clientUser};
        auto pullProfile = with->PullProfile->Execute(pullArgs);
        co_await pullProfile;
    } catch (...) {
        // The first failure wins: if both pulls throw, the season's exception is raised and the
        // profile's is dropped.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

Platform::Async::Task<> GetTournamentLeaderboardPlayersUseCase::PullTournamentPlayersProfiles(
    std::shared_ptr<const Collaborators> with, std::string clientUser,
    Data::Tournaments::TournamentLeaderboardResultSettings settings) {
    auto reading = with->RemoteProfiles->GetRemoteTournamentPlayersProfiles(settings);
    auto profiles = co_await reading;
    std::vector<SaveRemoteTournamentPlayerProfileUseCaseArgs> saves;
    const auto& leaderboard = settings.TournamentLeaderboardSettings();
    for (auto& profile : profiles) {
        // Dirty profiles are left out, so this pull does not write them to the local database.
        if (profile.IsDirty())
            continue;
        const auto& player = profile.TournamentPlayerProfile().TournamentPlayer();
        // Both ids must match. A profile of the right tournament but another season is logged and
        // skipped, and does not fail the whole leaderboard.
        if (player.TournamentId() != leaderboard.TournamentId() ||
            player.TournamentSeasonId() != leaderboard.SeasonId()) {
            Core::VLog::LogPublicWarning("Tournament player profile of another tournament or season skipped");
            continue;
        }
        // The flag is decided for each profile against the client user, not the viewer.
        saves.push_back({profile, profile.UserId() == clientUser});
    }
    // Runs after the last await, once the whole list is known, so all writes fall in one
    // transaction.
    SaveRemoteTournamentPlayerProfiles(*with->Database, *with->SaveProfile, saves);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
