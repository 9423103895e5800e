/*
 * Checks the calendar of daily-challenge months, read as a list or one month at a time, over a
 * database with faked cloud pulls. CalendarTest builds both readers on the fixture's stores; a
 * test sets the clock if it matters, writes month and reward rows, runs a reader and compares the
 * summaries. Some rows carry a forged token, to see that they read as months not played. The fakes
 * count their runs and can write rows while running, which shows that a Remote read pulls before
 * it reads the stores.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Tests/Vesk/DailyChallenges/DailyChallengesFixture.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummaryFromLocalEntityFactory.h"
#include "Vesk/Vesk.Domain.DailyChallenges/EmptyDcMonthSummaryFactory.h"
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthsSummariesUseCase.h"

using namespace DailyChallengesTests;
namespace DD = Korvashane::Vesk::Domain::DailyChallenges;
using VK::Core::Entities::DataSource;
using VK::Core::Entities::DcMonthSummary;

namespace {

// A pull that counts its runs, does what the test gives it, and can fail.
template <typename Interface, typename Args>
class FakePull final : public Interface {
public:
    // The co_return makes this a coroutine, so a throw in the body goes to the task's promise and
    // not straight out of the call.
    Platform::Async::Task<std::int32_t> Execute(const Args& args) override {
        ++calls;
        lastUserId = args.UserId();
        // Checked after the count and before the effect: a failed pull still counts as a run but
        // writes nothing.
        if (failure)
            throw Platform::TimeoutException("offline");
        // Calling an empty std::function would throw std::bad_function_call, so a test without an
        // effect needs this check.
        if (effect)
            effect();
        co_return 0;
    }
    int calls = 0;
    std::string lastUserId;
    bool failure = false;
    std::function<void()> effect;
};
using FakeMonthsPull = FakePull<DD::IPullDcMonthsSummariesUseCase, VK::Domain::UserIdArgument>;
using FakeMonthPull = FakePull<DD::IPullDcMonthSummaryUseCase, DD::PullDcMonthSummaryUseCaseArgs>;

class CalendarTest : public DailyChallengesFixture {
protected:
    void SetUp() override {
        // Has to come first: it fills months, summaries and localModule, which both readers are
        // built from.
        DailyChallengesFixture::SetUp();
        // The test keeps its own pointer to each fake, so it can set failure or effect after the
        // reader has been built.
        monthsPull = std::make_shared<FakeMonthsPull>();
        monthPull = std::make_shared<FakeMonthPull>();
        // The factories are handed over as unique_ptr, so each place that needs an empty-summary
        // factory gets its own.
        calendar = std::make_shared<DD::GetDcMonthsSummariesUseCase>(
            months, summaries, monthsPull, std::make_unique<DD::EmptyDcMonthSummaryFactory>(),
            std::make_unique<DD::DcMonthSummaryFromLocalEntityFactory>(
                std::make_unique<DD::EmptyDcMonthSummaryFactory>(),
                localModule->GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
                localModule->GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide()));
        single = std::make_shared<DD::GetDcMonthSummaryUseCase>(
            months, summaries, monthPull, std::make_unique<DD::EmptyDcMonthSummaryFactory>(),
            std::make_unique<DD::DcMonthSummaryFromLocalEntityFactory>(
                std::make_unique<DD::EmptyDcMonthSummaryFactory>(),
                localModule->GetLocalDcMonthResultAuthenticatorProvider()->Provide(),
                localModule->GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide()));
    }

    std::vector<DcMonthSummary> Calendar(DataSource source = DataSource::Local) {
        return Run(calendar->Execute(DD::GetDcMonthsSummariesUseCaseArgs(user, source)));
    }
    DcMonthSummary Month(int year, unsigned month, DataSource source = DataSource::Local) {
        return Run(single->Execute(DD::GetDcMonthSummaryUseCaseArgs(user, MonthKey(year, month), source)));
    }
    // The day counts stay at 1 and 1 whatever the state, so a Completed row is complete by its
    // state alone.
    void Store(int year, unsigned month, DcMonthState state = DcMonthState::InProgress,
               bool validToken = true) {
        monthsResults->AddOrUpdateDcMonthResult(
            {MonthRow(user, year, month, state, 1, 1, false, validToken)});
    }
    // Looked up by calendar month without a year, so January 2025 and January 2026 share one
    // reward.
    std::string Reward(unsigned month) {
        return months->GetDcMonth(static_cast<std::int32_t>(month)).RewardCatalogItem().Id();
    }

    // Each entry's month and whether it came from a stored row, checked against the months from
    // `first` on; every entry carries its calendar month's reward.
    void ExpectCalendar(const std::vector<DcMonthSummary>& got, std::chrono::year_month first,
                        std::size_t count, const std::set<std::int64_t>& fromRows) {
        // Keeps the loop from indexing past a short list. ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_EQ(got.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // Adding months carries over the year: January 2025 plus 13 months is February 2026.
            auto month = first + std::chrono::months(static_cast<int>(i));
            auto key = MonthKey(static_cast<int>(month.year()), static_cast<unsigned>(month.month()));
            EXPECT_EQ(got[i].MonthTimestamp(), key) << i;
            EXPECT_EQ(got[i].UserId(), user);
            EXPECT_EQ(got[i].RewardCatalogItem().Id(), Reward(static_cast<unsigned>(month.month()))) << i;
            EXPECT_EQ(got[i].Result().has_value(), fromRows.count(key) == 1) << i;
        }
    }

    std::shared_ptr<FakeMonthsPull> monthsPull;
    std::shared_ptr<FakeMonthPull> monthPull;
    std::shared_ptr<DD::GetDcMonthsSummariesUseCase> calendar;
    std::shared_ptr<DD::GetDcMonthSummaryUseCase> single;
};

using namespace std::chrono;

TEST_F(CalendarTest, WithoutStoredMonthsTheCalendarRunsFromJanuaryToTheCurrentMonth) {
    SetNow(Utc(2026, 3, 10, 8));
    // 10 March gives January, February and March; the current month counts although it is not
    // over.
    ExpectCalendar(Calendar(), 2026y / January, 3, {});
}

TEST_F(CalendarTest, StoredMonthsOfLastYearFillTheGapsUpToTodayAcrossTheYearBoundary) {
    SetNow(Utc(2026, 2, 3));
    // September is written before June, so the order of writing must not affect the order of the
    // list.
    Store(2025, 9);
    Store(2025, 6);
    // The list starts in January of the earliest stored year, not in June: 12 months of 2025 plus
    // 2 of 2026 make 14.
    ExpectCalendar(Calendar(), 2025y / January, 14, {MonthKey(2025, 6), MonthKey(2025, 9)});
}

TEST_F(CalendarTest, APlayerFirstRecordedInAnEarlierYearSeesEveryMonthSinceThatJanuary) {
    SetNow(Utc(2026, 1, 1, 0, 5));
    Store(2024, 12);
    Store(2025, 12, DcMonthState::Completed);
    // All of 2024 and 2025 plus January 2026: 12 + 12 + 1 = 25, with the clock just five minutes
    // into the new year.
    ExpectCalendar(Calendar(), 2024y / January, 25, {MonthKey(2024, 12), MonthKey(2025, 12)});
}

TEST_F(CalendarTest, AStoredMonthLaterThanTodayEndsTheCalendar) {
    SetNow(Utc(2026, 1, 15));
    Store(2026, 4);
    // April outranks the clock's January as the end, and February and March are filled in as empty
    // months.
    ExpectCalendar(Calendar(), 2026y / January, 4, {MonthKey(2026, 4)});
}

TEST_F(CalendarTest, TamperedRowsStandAtTheirPlaceAsUntouchedMonths) {
    SetNow(Utc(2026, 4, 1));
    Store(2026, 1, DcMonthState::Completed);
    Store(2026, 2, DcMonthState::Completed, false);
    Store(2026, 3, DcMonthState::Completed);
    // The last flag is the token's validity: January's reward row is valid and March's is forged.
    rewards->AddOrUpdateLocalDcUsersMonthsRewards(
        {RewardRow(user, 2026, 1, false), RewardRow(user, 2026, 3, false, false)});
    auto got = Calendar();
    // March is missing from the set although its result row is valid: a forged reward row empties
    // the whole month.
    ExpectCalendar(got, 2026y / January, 4, {MonthKey(2026, 1)});
    EXPECT_TRUE(got[0].IsRewardTaken());
    EXPECT_FALSE(got[0].IsRewardAvailable());
    EXPECT_FALSE(got[1].IsRewardTaken()) << "its result failed its token";
    EXPECT_FALSE(got[2].IsRewardTaken()) << "its reward row failed its token";
    // A forged reward row must not turn into a reward that can be claimed again.
    EXPECT_FALSE(got[2].IsRewardAvailable());
}

TEST_F(CalendarTest, ACompletedMonthWithoutRewardRowHasItsRewardAvailable) {
    SetNow(Utc(2026, 1, 31));
    Store(2026, 1, DcMonthState::Completed);
    auto month = Month(2026, 1);
    ASSERT_TRUE(month.Result().has_value());
    EXPECT_FALSE(month.IsRewardTaken());
    EXPECT_TRUE(month.IsRewardAvailable());
    // The id comes from the shipped configuration, so a new January reward there needs a new
    // literal here.
    EXPECT_EQ(month.RewardCatalogItem().Id(), "Bottle_02");
}

TEST_F(CalendarTest, AMonthNeverPlayedAnswersItsEmptySummaryWithItsReward) {
    auto month = Month(2025, 12);
    EXPECT_EQ(month.MonthTimestamp(), MonthKey(2025, 12));
    EXPECT_FALSE(month.Result().has_value());
    EXPECT_FALSE(month.IsRewardTaken());
    EXPECT_EQ(month.RewardCatalogItem().Id(), "Bottle_08");
}

TEST_F(CalendarTest, LocalNeverAsksTheCloudAndRemotePullsFirst) {
    Calendar(DataSource::Local);
    Month(2026, 1, DataSource::Local);
    EXPECT_EQ(monthsPull->calls + monthPull->calls, 0);

    // The row exists only once the pull has run, so finding it in the answer proves that the pull
    // came before the read.
    monthsPull->effect = [&] { Store(2025, 11); };
    monthPull->effect = [&] { Store(2026, 1, DcMonthState::Completed); };
    auto got = Calendar(DataSource::Remote);
    EXPECT_EQ(monthsPull->calls, 1);
    EXPECT_EQ(monthsPull->lastUserId, user);
    // January 2025 to January 2026 is 13 months. January 2026 has no row yet, since the
    // single-month pull that writes it runs later.
    ExpectCalendar(got, 2025y / January, 13, {MonthKey(2025, 11)});
    EXPECT_EQ(Month(2026, 1, DataSource::Remote).Result().value().State(), DcMonthState::Completed);
    EXPECT_EQ(monthPull->calls, 1);
}

TEST_F(CalendarTest, AFailedPullFaultsTheReadWithoutAPartialAnswer) {
    monthsPull->failure = true;
    monthPull->failure = true;
    // Both calls stand outside EXPECT_THROW on purpose: Execute has to return a task, and the
    // error surfaces when Run takes its result.
    auto all = calendar->Execute(DD::GetDcMonthsSummariesUseCaseArgs(user, DataSource::Remote));
    auto one = single->Execute(DD::GetDcMonthSummaryUseCaseArgs(user, MonthKey(2026, 1), DataSource::Remote));
    EXPECT_THROW(Run(all), Platform::TimeoutException);
    EXPECT_THROW(Run(one), Platform::TimeoutException);
}

TEST_F(CalendarTest, AMonthWithoutACatalogRewardFailsTheCalendar) {
    // The clock stands in February so that the calendar has to include the month whose catalog row
    // is removed.
    SetNow(Utc(2026, 2, 1));
    database->Execute("DELETE FROM DAILY_CHALLENGES_MONTHS WHERE ID = 2;");
    EXPECT_THROW(Calendar(), Platform::KeyNotFoundException);
    // The two readers report the missing row with different exception types, so a caller cannot
    // handle both with one specific catch.
    EXPECT_THROW(Month(2026, 2), Platform::ArgumentOutOfRangeException);
}

}  // namespace
