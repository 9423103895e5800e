/*
 * Replaces the user's stored reward groups with those from the cloud, sparing local rewards that
 * still wait to be pushed. After the remote read, Execute lists the groups holding such rewards,
 * drops their cloud counterparts and spreads each remaining document into one row per reward.
 * WriteData then stores the season stubs and, after them, the groups one by one. Both sides meet
 * through the key built by StoredGroupOf, so it decides what is protected.
 */
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerRewardsUseCase.h"

#include <cstdint>
#include <exception>
#include <set>
#include <tuple>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardGroupRefusedException.h"
#include "Vesk/Vesk.Domain.Tournaments/SeasonStubs.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::PlainTournamentPlayerReward;
using Core::Entities::RewardType;
using Core::Entities::TournamentPlayerRewardKey;
using Core::Entities::TournamentSeasonState;
using Data::Tournaments::Local::LocalPlainTournamentPlayerReward;

namespace {
// What the store replaces as one: the rows of one user, season, game, statistic and place.
using StoredGroup = std::tuple<std::string, std::string, std::string, std::string, std::int32_t>;

// The key leaves out the tournament id and the reward itself. It has to match the unit the store
// replaces: a narrower key would let a pull overwrite unpushed rows of the same group.
StoredGroup StoredGroupOf(const TournamentPlayerRewardKey& key) {
    return {key.UserId(), key.TournamentSeasonId(), key.GameId(), key.GamePropertyId(), key.Place()};
}

// Builds text for warnings, such as "season 's7', g1.score, place 3". It omits the user id, so it
// must not serve as a key.
std::string NameOf(const TournamentPlayerRewardKey& key) {
    return "season '" + key.TournamentSeasonId() + "', " + key.GameId() + "." + key.GamePropertyId() +
           ", place " + std::to_string(key.Place());
}

// One dirty row protects its whole group: of three rewards at place 2 with one unpushed, the
// single key they share enters the set.
std::set<StoredGroup> GroupsWithUnpushedRewards(
    Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository& rewards, const std::string& userId) {
    std::set<StoredGroup> groups;
    for (const auto& row : rewards.GetAllSeasonsLocalTournamentPlayerRewards(userId, true)) {
        if (row.IsDirty())
            groups.insert(StoredGroupOf(row.TournamentPlayerReward()));
    }
    return groups;
}

// The name is kept because the warning in WriteData needs it even when rows is empty, as it is if
// no reward had a known type.
struct PulledGroup {
    std::string name;
    std::vector<LocalPlainTournamentPlayerReward> rows;
};

// An exception_ptr cannot be asked for its type, so the inner exception is rethrown and caught by
// type. With no inner exception, or one of another type, the answer is false and the caller lets
// the original failure go on.
bool IsRefusedRow(const Platform::AggregateException& failure) {
    try {
        if (auto inner = failure.InnerException())
            std::rethrow_exception(inner);
    } catch (const Data::Tournaments::Local::RewardGroupRefusedException&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Each group is replaced in a transaction of its own: a group the database refuses (one naming
// an item or currency this device does not hold) keeps its stored rows and is skipped with a
// warning, and the other groups, and the next pulls, still go in. Any other failure leaves.
void WriteData(Core::Database::IDatabase& database, Data::Tournaments::ITournamentsSeasonsRepository& seasons,
               Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository& rewards,
               const SeasonStubs& stubs, const std::vector<PulledGroup>& groups) {
    // The stubs have their own transaction and come first, so they stay stored even if every group
    // is refused later.
    TournamentsTransaction::Run(database, [&] { seasons.AddOrIgnore(stubs.Stubs()); });
    for (const auto& group : groups) {
        try {
            rewards.AddOrReplace(group.rows);
        } catch (const Platform::AggregateException& failure) {
            // A failure of another kind ends the loop: if the second of three groups fails so, the
            // first is already stored and the third is not tried.
            if (!IsRefusedRow(failure))
                throw;
            Core::VLog::LogWarning("Pulled rewards of " + group.name +
                                   " are not stored: the database refused one of them!");
        }
    }
}
}  // namespace

PullTournamentPlayerRewardsUseCase::PullTournamentPlayerRewardsUseCase(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersRewardsRepository> remoteRewards,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
        rewardAuthenticator)
    : _database(std::move(database)),
      _seasons(std::move(seasons)),
      _localRewards(std::move(localRewards)),
      _remoteRewards(std::move(remoteRewards)),
      _rewardAuthenticator(std::move(rewardAuthenticator)) {
    // Checked one by one, so that the exception names the missing argument.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_seasons)
        throw Platform::ArgumentNullException("seasons");
    if (!_localRewards)
        throw Platform::ArgumentNullException("localRewards");
    if (!_remoteRewards)
        throw Platform::ArgumentNullException("remoteRewards");
    if (!_rewardAuthenticator)
        throw Platform::ArgumentNullException("rewardAuthenticator");
}

Platform::Async::Task<bool> PullTournamentPlayerRewardsUseCase::Execute(
    const PullTournamentPlayerRewardsUseCaseArgs& args) {
    // Everything needed after the wait is copied here, since args and this object may be gone by
    // then.
    auto database = _database;
    auto seasons = _seasons;
    auto localRewards = _localRewards;
    auto authenticator = _rewardAuthenticator;
    auto userId = args.UserId;
    bool encrypt = args.EncryptWithToken;
    auto reading = _remoteRewards->GetRemoteTournamentPlayerRewards(userId);
    auto remote = co_await reading;
    // Read after the wait, so rewards given meanwhile are seen too.
    auto unpushed = GroupsWithUnpushedRewards(*localRewards, userId);
    std::vector<PulledGroup> groups;
    SeasonStubs stubs;
    for (const auto& record : remote) {
        const auto& group = record.PlainTournamentPlayerRewards();
        if (record.IsDirty())
            continue;
        // Skipped before the stub is requested, so a protected group adds nothing to this pull.
        if (unpushed.contains(StoredGroupOf(group))) {
            Core::VLog::LogWarning("Pulled rewards of " + NameOf(group) +
                                   " are not stored: the stored ones are not pushed yet!");
            continue;
        }
        // The reference stays valid only until the next emplace_back, which may move the elements;
        // it is used within this pass alone.
        auto& rows = groups.emplace_back(PulledGroup{NameOf(group), {}}).rows;
        for (const auto& reward : group.Rewards()) {
            // Only this reward is lost; the others of its group are still stored.
            if (reward.RewardType() == RewardType::Unknown) {
                Core::VLog::LogWarning("A reward of unknown type in season '" + group.TournamentSeasonId() +
                                       "' is skipped: " + reward.ToString());
                continue;
            }
            // Each row repeats the group's key and receipt time: a document with three rewards for
            // place 1 becomes three rows with place 1.
            PlainTournamentPlayerReward row(group.UserId(), group.TournamentId(), group.TournamentSeasonId(),
                                            group.GameId(), group.GamePropertyId(), group.Place(), reward,
                                            group.ReceivedAt());
            // The token must be made before the next line moves row away.
            auto token = encrypt ? authenticator->CreateToken(row) : std::string();
            rows.emplace_back(std::move(row), std::move(token), false);
        }
        // Rewards always ask for a Completed stub, whereas the results pull decides by the state
        // of the result.
        stubs.CreateTournamentSeasonsStub(group.TournamentSeasonId(), group.TournamentId(), TournamentSeasonState::Completed);
    }
    WriteData(*database, *seasons, *localRewards, stubs, groups);
    // True even if groups were skipped or refused; only the warnings tell of those.
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
