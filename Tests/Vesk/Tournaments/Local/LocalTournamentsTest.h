/*
 * Gives the local tournaments tests their shared fixture: SetUp builds a module on the base
 * fixture's database, and short accessors fetch repositories from it. A test usually adds a user,
 * calls Join, then writes statistics, results or rewards made by the static builders, because a
 * row naming an unstored user is refused. The builders compute a token from the same object they
 * wrap, so an unchanged row can be verified after it is read back. Tamper edits stored rows with
 * plain SQL, and Failure and InnerFailure turn an exception into text that a test can compare.
 */
#pragma once
// The tournament configuration on a real database, the local tournaments module over it,
// and builders for the rows the tests write.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/TournamentsFixture.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/LocalTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardAuthenticator.h"

namespace LocalTournamentsTests {

namespace VK = Korvashane::Vesk;
namespace Entities = Korvashane::Vesk::Core::Entities;
namespace Local = Korvashane::Vesk::Data::Tournaments::Local;
using Config = TestSupport::TournamentsConfiguration;
using Entities::GamePropertyType;
using Entities::RewardType;
using Entities::TournamentPlayerResultState;
using VK::Core::Properties::PropertyValue;

// GoogleTest makes a new fixture object for each test, so the module and its cached repositories
// are not carried over from one test to the next.
class LocalTournamentsTest : public TestSupport::TournamentsFixture {
protected:
    void SetUp() override {
        TournamentsFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the module would be built on a database core that may not be ready.
        if (HasFatalFailure())
            return;
        module = std::make_shared<Local::DI::LocalTournamentsDataModule>(databaseCore);
    }

    // This accessor and those below ask the provider on each call. The provider keeps one object,
    // so repeated calls within a test reach the same repository.
    auto Players() { return module->GetLocalTournamentsPlayersRepositoryProvider()->Provide(); }
    auto Statistics() {
        return module->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide();
    }
    auto Profiles() { return module->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(); }
    auto LeaderboardRows() {
        return module->GetLocalTournamentsPlayersGamesResultsRepositoryProvider()->Provide();
    }
    auto Leaderboards() { return module->GetTournamentsLeaderboardsRepositoryProvider()->Provide(); }
    auto Results() { return module->GetLocalTournamentsPlayersResultsRepositoryProvider()->Provide(); }
    auto Rewards() { return module->GetLocalTournamentsPlayersRewardsRepositoryProvider()->Provide(); }
    auto Schedules() { return module->GetTournamentsSchedulesRepositoryProvider()->Provide(); }
    auto Seasons() { return module->GetTournamentsSeasonsRepositoryProvider()->Provide(); }
    auto Tournaments() { return module->GetTournamentsRepositoryProvider()->Provide(); }
    auto TournamentRewards() { return module->GetTournamentsRewardsRepositoryProvider()->Provide(); }
    auto ResultRewards() { return module->GetTournamentsPlayersResultRewardsRepositoryProvider()->Provide(); }

    // The first column V of the first row, or "<none>".
    template <typename... Args>
    std::string Text(const std::string& query, Args&&... args) {
        // The mapper reads the column by name, so the query must alias its value with AS V.
        VK::Core::Database::ColumnValueMapper<std::string> value("V");
        // The extra arguments are bound to the question marks in the query, in order.
        auto rows = database->Fetch(query, value, std::forward<Args>(args)...);
        // The placeholder makes a missing row show up as a readable mismatch in the caller's
        // comparison, and front() is not called on an empty list.
        return rows.empty() ? "<none>" : rows.front();
    }
    // Rows written behind the program's back, as a tampered or damaged file holds them.
    void Tamper(const std::string& statement) {
        ASSERT_GE(database->Execute("PRAGMA foreign_keys = OFF;"), 0);
        // At least one row must change. Otherwise a WHERE clause that matches nothing would leave
        // the data intact and the test would check an undamaged row.
        ASSERT_GE(database->Execute(statement), 1) << statement;
        ASSERT_GE(database->Execute("PRAGMA foreign_keys = ON;"), 0);
    }
    // A player of the running season.
    void Join(const std::string& userId, std::int64_t joinedAt = Now) {
        // The row is stored as not dirty. If the player has already joined, the insert is ignored
        // and the first join time stays.
        Players()->AddOrIgnoreLocalTournamentPlayer(
            Local::RawLocalTournamentPlayer(userId, Config::TournamentId, Config::SeasonId, joinedAt, false));
        // The repository raises nothing when it refuses a row, for example for a user not yet
        // added, so the membership is looked up to catch that here.
        ASSERT_TRUE(Players()->Contains(Config::TournamentId, Config::SeasonId, userId)) << userId;
    }

    // Builds the bare statistic with neither token nor dirty flag. Callers wrap it, which lets
    // them choose a correct token, an empty one or one that does not fit.
    static Entities::TournamentPlayerGameStatisticsItem StatisticItem(
        const std::string& userId, const std::string& propertyId, PropertyValue value,
        const std::string& seasonId = Config::SeasonId) {
        return Entities::TournamentPlayerGameStatisticsItem(
            Entities::UserGameStatisticsItem(
                userId, Config::GameId,
                VK::Core::Properties::GamePropertyValue(propertyId, std::move(value))),
            Config::TournamentId, seasonId);
    }
    // A score row with the token this device makes for it.
    static Local::LocalTournamentPlayerGameStatisticsItem Score(const std::string& userId, std::int64_t score,
                                                                bool isDirty = true) {
        auto item =
            StatisticItem(userId, Config::ScoreProperty, PropertyValue(GamePropertyType::Long, score));
        // The token is made from the item alone. The dirty flag is added beside it, so rows that
        // differ only in the flag get their token from the same input.
        return Local::LocalTournamentPlayerGameStatisticsItem(
            item, Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().CreateToken(item), isDirty);
    }
    // Both times are given by the caller. With withToken set to false the row carries an empty
    // token, for tests of rows that were never signed.
    static Local::LocalTournamentPlayerResult Result(const std::string& userId,
                                                     TournamentPlayerResultState state,
                                                     std::int64_t createdAt, std::int64_t updatedAt,
                                                     bool isDirty, bool withToken = true,
                                                     const std::string& seasonId = Config::SeasonId) {
        Entities::TournamentPlayerResult result(userId, Config::TournamentId, seasonId, state, createdAt,
                                                updatedAt);
        return Local::LocalTournamentPlayerResult(
            result, withToken ? Local::LocalTournamentPlayerResultAuthenticator().CreateToken(result) : "",
            isDirty);
    }
    // Builds a reward without token or flag, for the configured tournament and game. The reward is
    // taken by value and moved in, so a caller can pass a temporary.
    static Entities::PlainTournamentPlayerReward PlainReward(const std::string& userId,
                                                             const std::string& propertyId,
                                                             std::int32_t place, Entities::PlainReward reward,
                                                             const std::string& seasonId = Config::SeasonId) {
        return Entities::PlainTournamentPlayerReward(userId, Config::TournamentId, seasonId, Config::GameId,
                                                     propertyId, place, std::move(reward), Now);
    }
    // A currency reward for place 2, with the catalog item left empty. Coins and Bottle use the
    // same place and, by default, the same property, so for one user the two rows differ in the
    // reward itself.
    static Local::LocalPlainTournamentPlayerReward Coins(
        const std::string& userId, std::int32_t amount, bool isDirty = true,
        const std::string& propertyId = Config::ScoreProperty, const std::string& seasonId = Config::SeasonId,
        const std::string& currencyId = Config::CurrencyId) {
        auto reward = PlainReward(
            userId, propertyId, 2,
            Entities::PlainReward(RewardType::Currency, std::nullopt, currencyId, amount), seasonId);
        return Local::LocalPlainTournamentPlayerReward(
            reward, Local::LocalTournamentPlayerRewardAuthenticator().CreateToken(reward), isDirty);
    }
    // The counterpart of Coins: a catalog item is named, the currency is empty and the amount is
    // 1.
    static Local::LocalPlainTournamentPlayerReward Bottle(const std::string& userId, bool isDirty = true) {
        auto reward = PlainReward(
            userId, Config::ScoreProperty, 2,
            Entities::PlainReward(RewardType::CatalogItem, Config::CatalogItemId, std::nullopt, 1));
        return Local::LocalPlainTournamentPlayerReward(
            reward, Local::LocalTournamentPlayerRewardAuthenticator().CreateToken(reward), isDirty);
    }
    static Entities::TournamentSeason Season(const std::string& id, std::int32_t index,
                                             Entities::TournamentSeasonState state,
                                             const std::string& tournamentId = Config::TournamentId) {
        // The last three numbers follow from the index, so index 3 gives 103, 203 and 303. They
        // differ within a season and between neighbouring seasons, which makes a mixed-up column
        // or row visible.
        return Entities::TournamentSeason(id, index, tournamentId, state, 60, 100 + index, 200 + index,
                                          300 + index);
    }

    // The single inner failure of an aggregate, as "Type: message".
    template <typename Action>
    static std::string InnerFailure(Action&& action) {
        try {
            action();
        } catch (const Platform::AggregateException& e) {
            // GoogleTest's fatal assertions need a function returning void, so a wrong count is
            // recorded here and the function goes on to describe the inner exception.
            EXPECT_EQ(e.InnerExceptions().size(), 1u);
            return Platform::DescribeWithType(e.InnerException());
        } catch (const std::exception& e) {
            // This handler must follow the one for the aggregate, because a handler for the base
            // type placed first would catch the aggregate as well.
            ADD_FAILURE() << "not an aggregate: " << e.what();
            return {};
        }
        // Reached only when the action returned normally. The test is marked as failed, and the
        // empty text will not match an expected message either.
        ADD_FAILURE() << "nothing was raised";
        return {};
    }
    // Like InnerFailure, but describes the exception itself, so an aggregate would appear under
    // its own type. Anything not derived from std::exception passes through to GoogleTest.
    template <typename Action>
    static std::string Failure(Action&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return Platform::DescribeWithType(e);
        }
        ADD_FAILURE() << "nothing was raised";
        return {};
    }

    // Null until SetUp has run, and the accessors use it without a check. As a member of the
    // derived class it is destroyed before the members of the base fixture.
    std::shared_ptr<Local::DI::LocalTournamentsDataModule> module;
};

}  // namespace LocalTournamentsTests
