/*
 * Tests the month model, the album page presenter and the prize image mapper without drawing
 * anything. The fixture installs an in-memory service through the test application, where the
 * repository behind the model and the presenter finds it, and drives time by a scripted clock.
 * Loads are asynchronous, so a test requests one, lets frames pass with Settle and then reads the
 * model's properties or what the page recorded. The service and the clock have to be in place
 * before a model or page is made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesPrizeImagePathMapper.h"
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeAlbumPagePresenter.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengesMonthModel.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"
#include "Tests/DailyChallengeScreens/DailyChallengesTestApp.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/InMemoryDailyChallengesService.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace DailyChallengesTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
using namespace std::chrono;
using Entities = TestSupport::InMemoryDailyChallengesService;

// With the time left out this is midnight, the form day ids take. Tests pass a time of day where
// it should be ignored or where it sets the clock.
sys_seconds Date(int y, unsigned m, unsigned d, int hours = 0, int minutes = 0) {
    return sys_days(year(y) / month(m) / day(d)) + std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

constexpr const char* StartRefused =
    "IDailyChallengesMonthModel.StartGame: selectedGameData is null or is not available";

// A page that records what its presenter shows.
class RecordingPage : public IDailyChallengesAlbumPageView<DailyChallengeGameViewModel> {
public:
    std::vector<DailyChallengesDayViewModel> days;
    // Optional, so a value that was never shown can be told from one that was. The setters keep
    // just the latest value, while started games are collected one by one.
    std::optional<sys_seconds> title;
    std::optional<std::pair<int, int>> progress;
    std::optional<sys_seconds> selected;
    std::string cup;
    std::vector<DailyChallengeGameViewModel> started;

    void SetDays(const std::vector<DailyChallengesDayViewModel>& value) override { days = value; }
    void SetDateMonth(sys_seconds date) override { title = date; }
    void SetMonthlyProgress(std::int32_t completed, std::int32_t total) override {
        progress = {completed, total};
    }
    void SetSelectedDay(sys_seconds day) override { selected = day; }
    void SetStartGameResult(const DailyChallengeGameViewModel& game) override { started.push_back(game); }
    void SetCupImage(const std::string& image) override { cup = image; }
};

class MonthFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The path changes before the preference store is reset, so no store opened on an earlier
        // test's folder remains in use.
        Platform::Storage::DataFolder::SetPath(data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        SetLocalNow(Date(2026, 12, 20, 10));
        service = std::make_shared<TestSupport::InMemoryDailyChallengesService>();
        TestApplication::Use(service, std::make_shared<RecordingNavigator>());
    }
    void TearDown() override {
        // Empties the application's slots, which are static and would otherwise carry this test's
        // service over into the next test.
        TestApplication::Use(nullptr, nullptr);
        FrameFixture::TearDown();
    }
    // The value is handed over as UTC. It equals local time because the tests here leave the
    // device's offset at zero.
    void SetLocalNow(sys_seconds local) { clock->SetUtcNow(local); }
    // Long enough for the loads and both 60 ms debounces.
    void Settle() { Frames(12, 0.05); }

    // The caller gets a model that has no month yet: Initialize has to name one before days can be
    // read, and LoadData then fills in the results.
    std::shared_ptr<TessalineDailyChallengesMonthModel> Model() {
        return std::make_shared<TessalineDailyChallengesMonthModel>(
            std::make_shared<GetDailyChallengeLevelFunction>(), VeskDailyChallengesRepository::Create());
    }
    // The page is attached first, so it receives what the month and the refresh produce. Settle
    // then runs 12 frames of 0.05 s, 0.6 s in all, so the loads and the automatic selection are
    // done on return. The page must outlive the attachment, since only its address is passed.
    std::shared_ptr<TessalineDailyChallengeAlbumPagePresenter> Page(RecordingPage& page, sys_seconds month) {
        auto presenter = std::make_shared<TessalineDailyChallengeAlbumPagePresenter>();
        presenter->AttachView(&page);
        presenter->SetMonth(month);
        presenter->Refresh();
        Settle();
        return presenter;
    }

    TestSupport::TempDir data;
    std::shared_ptr<TestSupport::InMemoryDailyChallengesService> service;
};

TEST_F(MonthFixture, TheCalendarHoldsEveryDayAndOnlyDaysBegunOnTheDeviceClockArePlayable) {
    auto model = Model();
    // The first date lies in the middle of a leap February and carries a time of day. The model
    // has to cut it back to the month, giving 29 days that start on the 1st.
    for (const auto& [first, count] : {std::pair{Date(2028, 2, 17, 13), 29}, {Date(2027, 4, 1), 30}}) {
        model->Initialize(first);
        const auto& days = *model->Days()->Get();
        ASSERT_EQ(static_cast<int>(days.size()), count);
        EXPECT_EQ(days.front().Id(), sys_days(year_month_day(floor<std::chrono::days>(first)).year() /
                                              year_month_day(floor<std::chrono::days>(first)).month() / 1));
        // Ids are a day apart, so a month of 29 days spans 28 days from first to last. The
        // distance would be wrong if the list ended on another day.
        EXPECT_EQ(days.back().Id() - days.front().Id(), std::chrono::days(count - 1));
    }
    model->Initialize(Date(2026, 12, 1));
    // Fetches the list anew at each call, so the same helper shows the availability before and
    // after a load.
    const auto available = [&] {
        std::vector<int> open;
        for (const auto& day : *model->Days()->Get())
            if (day.IsAvailable())
                open.push_back(static_cast<int>(
                    static_cast<unsigned>(year_month_day(floor<std::chrono::days>(day.Id())).day())));
        return open;
    };
    // The clock stands at 10:00 on December 20th, so the 1st to the 20th are open and the 21st is
    // not.
    EXPECT_EQ(available().size(), 20u);
    EXPECT_EQ(available().back(), 20);
    // Exactly midnight, the first moment of the 21st: a day counts as begun from its very start.
    SetLocalNow(Date(2026, 12, 21));
    model->LoadData();
    Settle();
    EXPECT_EQ(available().back(), 21) << "the next load opens the new day at local midnight";
}

TEST_F(MonthFixture, ALoadMatchesResultsToDaysAndAFailedCloudLoadKeepsTheLocalValues) {
    // One day in progress, one completed, and one from the day just before December begins, to
    // catch results matched to the wrong month.
    service->Put(Date(2026, 12, 5), 50);
    service->Put(Date(2026, 12, 6), 100);
    service->Put(Date(2026, 11, 30), 100);
    auto model = Model();
    model->Initialize(Date(2026, 12, 1));
    // Only cloud reads fail. The local reads still succeed, so the values checked below must have
    // come from them and survived the failure.
    service->FailReads(Entities::DataSource::Remote);
    TestSupport::LogCapture log;
    model->LoadData();
    Settle();
    const auto& days = *model->Days()->Get();
    // Day n sits at index n - 1, so the 5th is days[4].
    ASSERT_TRUE(days[4].Result());
    EXPECT_EQ(days[4].Result()->Progress(), 50);
    ASSERT_TRUE(days[5].Result());
    EXPECT_TRUE(days[5].Result()->IsCompleted());
    EXPECT_FALSE(days[0].Result()) << "November's result belongs to no December day";
    EXPECT_FALSE(days[6].Result());
    ASSERT_TRUE(model->Summary()->Get().HasValue());
    // The 6th at 100 counts as completed; the 5th at 50 does not, and November 30th belongs to
    // another summary.
    EXPECT_EQ(model->Summary()->Get().Get().DaysCompleted(), 1);
    // The failed cloud reads are counted as well: two local and two remote make four.
    EXPECT_EQ(service->reads.size(), 4u) << "summary and days, locally and then with the cloud";
    EXPECT_TRUE(log.Contains("the cloud does not answer"));
}

TEST_F(MonthFixture, StartingADayEmitsItsLevelOnlyWhenTheDayIsPlayable) {
    service->Put(Date(2026, 12, 3), 100);
    auto model = Model();
    std::vector<DailyChallengeGameProperties> started;
    auto subscription = model->OnStartGameSuccess()->Subscribe(
        [&](const StartDailyChallengeGameEventArgs<DailyChallengeGameProperties>& args) {
            started.push_back(args.GameProperties());
        });
    model->Initialize(Date(2026, 12, 1));
    model->LoadData();
    Settle();
    // Capturing begins after the load, so the line count at the end covers nothing but the starts.
    TestSupport::LogCapture log;
    model->StartGame(Date(2026, 12, 18, 10, 45));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Day(), Date(2026, 12, 18)) << "the time of day is ignored";
    EXPECT_GE(started[0].Level().Bottles().size(), 8u);
    model->StartGame(Date(2026, 12, 3));
    EXPECT_EQ(started.size(), 2u) << "a completed day starts like any other";
    // Three different reasons to refuse: the day after today, a day outside the loaded month, and
    // a moment long before 1970 that matches no day.
    for (const auto refused : {Date(2026, 12, 21), Date(2027, 1, 2), sys_seconds(seconds(-62135596800LL))}) {
        model->StartGame(refused);
        EXPECT_EQ(started.size(), 2u);
    }
    // One line for each refused start and none for the two that were accepted.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains(StartRefused));
    // The callback holds a reference to the local list, so the subscription ends before that list
    // goes out of scope.
    subscription->Dispose();
}

TEST_F(MonthFixture, TheAutomaticSelectionIsTheLatestBegunDayNotYetCompleted) {
    struct Case {
        std::vector<unsigned> completed;
        unsigned selected;
    };
    // The 1st to the 20th: every December day that has begun by the fixture's clock.
    std::vector<unsigned> all;
    for (unsigned d = 1; d <= 20; ++d)
        all.push_back(d);
    // With nothing completed the 20th is taken. Each completed day at the end moves the choice
    // back by one, to the 19th and then the 18th. When all begun days are completed the choice
    // returns to the latest of them, the 20th, and never goes to a future day.
    for (const auto& [completed, selected] :
         {Case{{}, 20}, Case{{20}, 19}, Case{{19, 20}, 18}, Case{all, 20}}) {
        // A new service for each case keeps the completed days of one case out of the next. It has
        // to be installed before Page makes the presenter.
        service = std::make_shared<TestSupport::InMemoryDailyChallengesService>();
        TestApplication::Use(service, TestApplication::Navigator());
        for (const auto d : completed)
            service->Put(Date(2026, 12, d), 100);
        RecordingPage page;
        auto presenter = Page(page, Date(2026, 12, 1));
        ASSERT_TRUE(page.selected);
        EXPECT_EQ(*page.selected, Date(2026, 12, selected)) << completed.size() << " completed";
        EXPECT_EQ(page.title, Date(2026, 12, 1));
        // The total is the length of the month, 31, and not the 20 days that can be played so far.
        EXPECT_EQ(page.progress, std::make_pair(static_cast<int>(completed.size()), 31));
        EXPECT_EQ(page.days.size(), 31u);
        // The same cup in all four cases: the number of completed days does not affect which image
        // is named.
        EXPECT_EQ(page.cup, "Cups/Bottle_02");
        // The page is local to this pass of the loop and the presenter was given its address, so
        // it is detached before the page is destroyed.
        presenter->DetachView();
    }
}

TEST_F(MonthFixture, PastAndFutureMonthsAndThePlayersOwnChoice) {
    for (unsigned d = 1; d <= 30; ++d)
        service->Put(Date(2026, 11, d), 100);
    RecordingPage past;
    auto november = Page(past, Date(2026, 11, 1));
    // All thirty days are completed, so the last one is selected, as in the current month when
    // every begun day is done.
    EXPECT_EQ(past.selected, Date(2026, 11, 30));
    EXPECT_EQ(past.progress, std::make_pair(30, 30));

    RecordingPage future;
    auto january = Page(future, Date(2027, 1, 1));
    EXPECT_EQ(future.selected, Date(2026, 12, 20)) << "the current date, which no January cell shows";
    EXPECT_TRUE(
        std::none_of(future.days.begin(), future.days.end(), [](const auto& d) { return d.IsAvailable(); }));

    RecordingPage page;
    auto december = Page(page, Date(2026, 12, 1));
    // Index 25 is the 26th, six days after today; index 4 below is the 5th, which has begun.
    december->OnDayClick(page.days[25]);
    EXPECT_EQ(page.selected, Date(2026, 12, 20)) << "a future day cannot be chosen";
    december->OnDayClick(page.days[4]);
    EXPECT_EQ(page.selected, Date(2026, 12, 5));
    // The automatic rule would pick the 20th both before and after this result, so staying on the
    // 5th shows that a tapped day takes precedence over it.
    service->Put(Date(2026, 12, 5), 100);
    december->Refresh();
    Settle();
    EXPECT_EQ(page.selected, Date(2026, 12, 5)) << "later loads keep the player's choice";
    december->DetachView();
    RecordingPage again;
    december->AttachView(&again);
    // No frames run between attaching and this check, so the presenter has to replay its month
    // during AttachView, without a new load.
    EXPECT_EQ(again.selected, Date(2026, 12, 5)) << "a page bound again gets the month back at once";
    EXPECT_EQ(again.days.size(), 31u);
    TestSupport::LogCapture log;
    // Asking for the month already shown is only logged. The selection survives it, as the start
    // below still plays the 5th.
    december->SetMonth(Date(2026, 12, 1));
    EXPECT_TRUE(log.Contains("Requested the same month"));
    december->OnRequestStartGame();
    ASSERT_EQ(again.started.size(), 1u);
    EXPECT_EQ(again.started[0].Game()->DailyChallengeProperties->Day(), Date(2026, 12, 5));
    EXPECT_TRUE(again.started[0].Game()->SavePoint.IsNone()) << "nothing saved that day";
}

// SetMonth is never called here, so there are no days and no selection. The request ends in the
// same refusal as an unplayable day, and the page receives no game.
TEST_F(MonthFixture, PlayBeforeAnyDayIsSelectedOpensNothing) {
    RecordingPage page;
    auto presenter = std::make_shared<TessalineDailyChallengeAlbumPagePresenter>();
    presenter->AttachView(&page);
    TestSupport::LogCapture log;
    presenter->OnRequestStartGame();
    EXPECT_TRUE(log.Contains(StartRefused));
    EXPECT_TRUE(page.started.empty());
}

// Needs neither clock nor service, so it runs without the fixture. The third argument of Map,
// completion, must not alter the result.
TEST(PrizeImagePathTest, ThePrizesOwnPathElseACupNamedAfterItsSafeId) {
    DailyChallengesPrizeImagePathMapper mapper;
    struct Case {
        const char* id;
        const char* path;
        const char* expected;
    };
    // A given path is used as it stands. Without one the id becomes the file name under Cups,
    // provided it is a plain name: letters, digits, an underscore or a hyphen pass in these cases,
    // while separators and dots, or an empty id, lead to Cups/Default.
    for (const auto& [id, path, expected] : {Case{"Bottle_02", "", "Cups/Bottle_02"},
                                             Case{"Bottle_02", "Bottles/Bottle_02", "Bottles/Bottle_02"},
                                             Case{"../../etc/passwd", "", "Cups/Default"},
                                             Case{"", "", "Cups/Default"}, Case{"cup-7", "", "Cups/cup-7"}}) {
        TestSupport::LogCapture log;
        EXPECT_EQ(mapper.Map(id, path, false), expected) << id;
        EXPECT_EQ(mapper.Map(id, path, true), expected) << "completion changes nothing";
        // Compares both ways: the message must appear when the default is used and must be absent
        // otherwise. An empty id therefore has to be reported too.
        EXPECT_EQ(log.Contains("is not a valid resource id"), std::string(expected) == "Cups/Default") << id;
    }
}

}  // namespace
}  // namespace DailyChallengesTests
