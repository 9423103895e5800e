/*
 * Gives daily-challenge tests ready stores, timestamp keys and row builders. SetUp starts an
 * installation, prepares its database and then takes the stores from one module, so a test can
 * write rows through them and check the outcome through the stores or with plain SQL. The row
 * builders sign a row with the authenticators or, where they offer the choice, plant a token that
 * does not match. TearDown lets go of the stores before the installation beneath them is taken
 * down.
 */
#pragma once
// A database built by the migrations, holding the shipped games, catalog and daily-challenge
// months (imported by the real configuration gateways) and one user, with the real local
// daily-challenge stores over it. The cloud is not started. The clock stands on
// 2026-01-15 12:00 UTC.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Device/DeviceInfo.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/LocalDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CatalogConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/DailyChallengesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamesConfigurationGateway.h"

namespace DailyChallengesTests {

namespace VK = Korvashane::Vesk;
namespace VD = Korvashane::Vesk::Core::Database;
namespace DL = Korvashane::Vesk::Data::DailyChallenges::Local;
using VK::Core::Entities::DcDayResult;
using VK::Core::Entities::DcGameSave;
using VK::Core::Entities::DcMonthResult;
using VK::Core::Entities::DcMonthState;

// The date is not checked: with a valid month, a day past its end runs on into the next, so 30
// February 2026 comes out as 2 March.
inline std::chrono::sys_seconds Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) +
           hours(hour) + minutes(minute);
}
// Uses the program's own conversion, so a key made here matches the ones under which the stores
// keep their rows.
inline std::int64_t DayKey(int year, unsigned month, unsigned day) {
    return VK::Core::DateTimeExtentions::GetDayTimestamp(Utc(year, month, day));
}
// Passes the first day at midnight to stand for the month, so callers need no day.
inline std::int64_t MonthKey(int year, unsigned month) {
    return VK::Core::DateTimeExtentions::GetMonthTimestamp(Utc(year, month, 1));
}

// The shipped games, catalog and months, as the start-up import stores them.
inline void ImportShippedConfiguration(const std::shared_ptr<VD::IDatabase>& database) {
    namespace VI = VK::Features::Initialization;
    // One preferences gateway over the same database serves the three imports below.
    auto preferences = std::make_shared<VK::Data::SharedPreferences::SharedPreferencesGateway>(database);
    // Games, catalog and months are imported one after another: Result() takes the outcome of each
    // before the next begins, and before the temporary gateway is destroyed at the end of its
    // statement.
    VI::GamesConfigurationGateway(database, preferences)
        .SyncGameTypesConfiguration("Vesk Games Configuration")
        .Result();
    VI::CatalogConfigurationGateway(database, preferences)
        .SyncCatalogConfiguration("Vesk Catalog Configuration")
        .Result();
    VI::DailyChallengesConfigurationGateway(database, preferences)
        .SyncDailyChallengesConfiguration("Vesk Daily Challenges Configuration")
        .Result();
}

// Derive from this for tests on one installation; an override of SetUp or TearDown has to call the
// one here.
class DailyChallengesFixture : public TestSupport::VeskInstallationsFixture {
protected:
    void SetUp() override {
        VeskInstallationsFixture::SetUp();
        first.Start();
        // Must precede the import, which writes into the tables that the migrations create.
        first.databaseCore->GetDatabaseManagerProvider()->Provide()->Initialize();
        database = first.Database();
        ImportShippedConfiguration(database);
        first.AddUser(user);
        // Built on the core of the started installation, so the stores taken from it below work on
        // the same database that was just filled.
        localModule = std::make_shared<DL::DI::LocalDailyChallengesDataModule>(first.databaseCore);
        days = localModule->GetLocalDcDaysResultsRepositoryProvider()->Provide();
        saves = localModule->GetLocalDcGameSavesRepositoryProvider()->Provide();
        monthsResults = localModule->GetLocalDcMonthsResultsRepositoryProvider()->Provide();
        rewards = localModule->GetLocalDcUsersMonthsRewardsRepositoryProvider()->Provide();
        summaries = localModule->GetLocalDcMonthsSummariesRepositoryProvider()->Provide();
        months = localModule->GetDcMonthsRepositortyProvider()->Provide();
    }
    // GoogleTest destroys the fixture object only after TearDown. Without these resets the members
    // would still hold the stores, the module and the database while the base class takes the
    // installation down, so they are released here, dependents first.
    void TearDown() override {
        days.reset();
        saves.reset();
        monthsResults.reset();
        rewards.reset();
        summaries.reset();
        months.reset();
        localModule.reset();
        database.reset();
        VeskInstallationsFixture::TearDown();
    }

    void SetNow(std::chrono::sys_seconds utc) { clock->SetUtcNow(utc); }

    // updatedAt is a parameter so that a test can make one of two rows for a day the newer one;
    // the other time stays at 100.
    static DL::LocalDcDayResult DayRow(const std::string& userId, std::int64_t day, std::int32_t progress,
                                       bool isDirty, std::int64_t updatedAt = 100, bool validToken = true) {
        DcDayResult result(userId, day, progress, false, 100, updatedAt);
        // The token is made from the very result placed in the row, so the two agree unless the
        // test asks for the text FORGED.
        return DL::LocalDcDayResult(
            result,
            validToken ? DL::LocalDcDayResultAuthenticator().CreateToken(result) : std::string("FORGED"),
            isDirty);
    }
    // Has no switch for a forged token: a save built here is signed from its own content. gameId
    // comes last so that tests content with "classic" can leave it out.
    static DL::LocalDcGameSave SaveRow(const std::string& userId, std::int64_t day, const std::string& data,
                                       bool isDirty, const std::string& gameId = "classic") {
        DcGameSave save(userId, day, gameId, data, 100, 200);
        return DL::LocalDcGameSave(save, DL::LocalDcGameSaveAuthenticator().CreateToken(save), isDirty);
    }
    static DL::LocalDcMonthResult MonthRow(const std::string& userId, int year, unsigned month,
                                           DcMonthState state, std::int32_t completed,
                                           std::int32_t inProgress, bool isDirty, bool validToken = true) {
        // The total follows the calendar, 31 for January and 28 for February 2026. The completed
        // and in-progress counts are taken as given and are not checked against it or against the
        // state.
        auto total = VK::Core::DateTimeExtentions::GetDaysInMonth(Utc(year, month, 1));
        DcMonthResult result(userId, MonthKey(year, month), static_cast<std::int32_t>(month), state, total,
                             completed, inProgress, 100, 200);
        // Changing a field of the result after this point would leave the row with a token made
        // for other content.
        return DL::LocalDcMonthResult(
            result,
            validToken ? DL::LocalDcMonthResultAuthenticator().CreateToken(result) : std::string("FORGED"),
            isDirty);
    }
    static DL::LocalDcUserMonthReward RewardRow(const std::string& userId, int year, unsigned month,
                                                bool isDirty, bool validToken = true) {
        // Here the token is made from the month key alone, while the other builders pass the whole
        // entity to their authenticator.
        auto key = MonthKey(year, month);
        return DL::LocalDcUserMonthReward(
            userId, key, validToken ? DL::LocalDcUserMonthRewardAuthenticator().CreateToken(key) : "FORGED",
            isDirty);
    }

    // The query must name its column V, as in SELECT COUNT(*) AS V, because the mapper looks it up
    // by that name. At least one row is expected, and rows after the first are ignored.
    std::int64_t Scalar(const std::string& sql) {
        VD::ColumnValueMapper<std::int64_t> value("V");
        return database->Fetch(sql, value).at(0);
    }
    // The same contract as Scalar, for a text column.
    std::string Text(const std::string& sql) {
        VD::ColumnValueMapper<std::string> value("V");
        return database->Fetch(sql, value).at(0);
    }

    // Set when the fixture object is built, so it is ready when SetUp stores the user, and const
    // so that the stored user and the rows of a test keep the same id.
    const std::string user = "u1";
    // As a member it exists before SetUp and until after TearDown, so it spans the whole test.
    TestSupport::LogCapture log;
    std::shared_ptr<VD::IDatabase> database;
    // The source of the six stores below; TearDown drops it after them.
    std::shared_ptr<DL::DI::LocalDailyChallengesDataModule> localModule;
    std::shared_ptr<DL::ILocalDcDaysResultsRepository> days;
    std::shared_ptr<DL::ILocalDcGamesSavesRepository> saves;
    std::shared_ptr<DL::ILocalDcMonthsResultsRepository> monthsResults;
    std::shared_ptr<DL::ILocalDcUsersMonthsRewardsRepository> rewards;
    std::shared_ptr<DL::ILocalDcMonthsSummariesRepository> summaries;
    std::shared_ptr<DL::IDcMonthsRepositorty> months;
};

}  // namespace DailyChallengesTests
