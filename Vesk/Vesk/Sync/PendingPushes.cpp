/*
 * Starts a push of each kind of record the player may have waiting, without waiting for any of
 * them to end. Which tasks are joined or queued is left to the domain modules handed in. Most
 * kinds need just the user id, but tournament statistics are sent by season, so the local database
 * is asked first which seasons have dirty rows.
 */
#include "Vesk/Vesk/Sync/PendingPushes.h"

#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPlayersGamesStatisticsScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPlayersScheme.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Sync {

PendingPushes::PendingPushes(
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule,
    std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> dailyChallengesDomainModule,
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule,
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> tournamentsDomainModule)
    : _databaseCoreModule(std::move(databaseCoreModule)),
      _users(std::move(usersDomainModule)),
      _dailyChallenges(std::move(dailyChallengesDomainModule)),
      _inventory(std::move(inventoryDomainModule)),
      _tournaments(std::move(tournamentsDomainModule)) {
    if (!_databaseCoreModule || !_users || !_dailyChallenges || !_inventory || !_tournaments)
        throw Platform::ArgumentNullException("PendingPushes");
}

void PendingPushes::PushAllOf(const std::string& userId) {
    // There may be no auth object at all, which counts as not signed in. The signed-in id must
    // also equal userId: with "u1" signed in, a call for "u2" returns without pushing.
    auto* auth = Core::Cloud::CloudContext::Auth();
    auto signedIn = auth ? auth->CurrentUser() : std::nullopt;
    if (userId.empty() || !signedIn || signedIn->Uid() != userId)
        return;
    // One try covers the whole list: if fetching or starting a push throws, the ones after it are
    // not started in this call. The exception is logged and does not reach the caller.
    try {
        Domain::UserIdArgument user(userId);
        // Forget lets the task run on its own, so the method returns with the pushes still under
        // way and its caller learns nothing of their outcome.
        _users->GetPushUserInfoUseCaseProvider()->Provide()->Execute(user).Forget();
        _users->GetPushClientWalletsUseCaseProvider()->Provide()->Execute(user).Forget();
        _users->GetPushClientGameStatisticsUseCaseProvider()->Provide()->Execute(user).Forget();
        _dailyChallenges->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(user).Forget();
        _dailyChallenges->GetPushDcGameSavesUseCaseProvider()->Provide()->Execute(user).Forget();
        _dailyChallenges->GetPushDcMonthsSummariesUseCaseProvider()->Provide()->Execute(user).Forget();
        _inventory->GetPushInventoryUseCaseProvider()->Provide()->Execute(user).Forget();
        // False leaves InvalidateCreatedAt off: this is a resend of what waits. The option is a
        // part of what identifies the push on the lane, so it also decides which other pushes this
        // one equals.
        _tournaments->GetPushTournamentPlayerResultsUseCaseProvider()
            ->Provide()
            ->Execute({userId, false})
            .Forget();
        _tournaments->GetPushTournamentPlayerRewardsUseCaseProvider()
            ->Provide()
            ->Execute({userId, false})
            .Forget();
        PushTournamentsStatistics(userId);
    } catch (...) {
        Core::VLog::LogPublicWarning("Push pending records error: " +
                                     Platform::DescribeWithType(std::current_exception()));
    }
}

// The statistics push goes by season: one for each season whose statistics or join wait (a
// dirty player row goes with the profile, which the statistics push hands over to).
void PendingPushes::PushTournamentsStatistics(const std::string& userId) {
    using Core::Database::Scheme::TournamentsPlayersGamesStatisticsScheme;
    using Core::Database::Scheme::TournamentsPlayersScheme;
    auto database = _databaseCoreModule->GetDatabaseProvider()->Provide();
    Core::Database::ColumnValueMapper<std::string> season("SEASON");
    // Joins both ids with a newline, char(10), so that a season comes back as one text column:
    // tournament "t1" and season "s2" give "t1\ns2".
    auto waitingIn = [](const char* table) {
        return std::string("SELECT TOURNAMENT_ID || char(10) || TOURNAMENT_SEASON_ID AS SEASON FROM ") + table +
               " WHERE USER_ID = ? AND IS_DIRTY = 1";
    };
    // UNION drops equal rows, so a season dirty in both tables gets one push, not two. Each half
    // has its own placeholder, hence userId twice.
    auto seasons = database->Fetch(waitingIn(TournamentsPlayersGamesStatisticsScheme::TableName) + " UNION " +
                                       waitingIn(TournamentsPlayersScheme::TableName) + ";",
                                   season, userId, userId);
    auto push = _tournaments->GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide();
    for (const auto& ids : seasons) {
        // Undoes the join at the first newline: "t1\ns2" splits at 2 into "t1" and "s2". This
        // holds as long as a tournament id contains no newline; text without one is skipped.
        auto split = ids.find('\n');
        if (split == std::string::npos)
            continue;
        push->Execute({userId, ids.substr(0, split), ids.substr(split + 1)}).Forget();
    }
}

}  // namespace Korvashane::Vesk::Sync
