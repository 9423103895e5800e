/*
 * Drives the game presenter through its public handlers and checks the calls it makes on a
 * recording view and recording analytics. Start takes the index of the last completed level, so
 * the screen opens on the one after it. As the view only records, the tests report bottle states,
 * ad results and dialog openings back to the presenter themselves. Calls are compared as text, and
 * the record is cleared between steps so that earlier calls do not count.
 */
#include <algorithm>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeResult.h"
#include "Tests/GameScreen/PresenterFixture.h"
#include "Scripts/App/Notifications/LocalNotificationsServiceFactory.h"
#include "Tests/Support/LogCapture.h"

namespace GameScreenTests {
namespace {

using Korvashane::Tessaline::App::Notifications::LocalNotificationsService;
using Korvashane::Tessaline::App::Notifications::LocalNotificationsServiceFactory;

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The length check must come first: with a shorter text the subtraction would wrap around and
// compare would throw out_of_range.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(PresenterFixture, TheScreenStartsOnTheLevelAfterTheLastCompletedOne) {
    Start(6);
    EXPECT_EQ(model->GetLevel().Index(), 7);
    // The text after the index has two slots, the interstitial and the banner, with a dash for one
    // that is not asked for.
    EXPECT_EQ(view.Calls("StartLevel"), std::vector<std::string>{"StartLevel 7 - banner"});
    EXPECT_TRUE(Has(view.calls, "SetBottlesStyle Bottle_01"));
    EXPECT_TRUE(Has(view.calls, "SetBackground Background_01"));
    EXPECT_EQ(analytics->Calls("retention").size(), 1u);
    EXPECT_TRUE(Has(analytics->calls, "level_start 7"));
    EXPECT_EQ(startUp->runs, 1);
    EXPECT_TRUE(Has(view.calls, "SetFortuneWheelStatus true 1 3"));
}

TEST_F(PresenterFixture, LevelRulesFollowTheIndex) {
    struct Case {
        std::int32_t index;
        bool banner, addBottleCounts, dailyChallengeButton, wheel;
    };
    // The rows sit on both sides of every threshold: the banner begins at 2, the add-bottle count
    // at 3, the fortune wheel at 7 and the daily challenge button at 10.
    const Case cases[] = {
        {0, false, false, false, false}, {1, false, false, false, false}, {2, true, false, false, false},
        {3, true, true, false, false},   {6, true, true, false, false},   {7, true, true, false, true},
        {9, true, true, false, true},    {10, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        view.Clear();
        // Passing one less than the index makes the screen open on the index itself, so row 0
        // starts with -1, meaning nothing completed.
        Start(c.index - 1);
        EXPECT_EQ(view.Last("StartLevel"), "StartLevel " + std::to_string(c.index) + " -" + (c.banner ? " banner" : " -"));
        EXPECT_EQ(!view.Calls("SetAddBottleHintsCount").empty(), c.addBottleCounts);
        EXPECT_EQ(view.Last("SetActiveDalyChallenge"),
                  std::string("SetActiveDalyChallenge ") + (c.dailyChallengeButton ? "true" : "false") + " false");
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. The numbers that follow the flag are left unchecked.
        EXPECT_EQ(view.Last("SetFortuneWheelStatus").rfind(c.wheel ? "SetFortuneWheelStatus true" : "SetFortuneWheelStatus false", 0), 0u);
    }
}

TEST_F(PresenterFixture, TheStartUpBannerComesOnlyFromLevelTwoAndNotAfterAFailedStartUp) {
    Start(0);
    // The start-up stays open until the test resolves it, and the frame after that lets the
    // waiting presenter carry on. Here level 1 is on screen, one below the first level with a
    // banner.
    startUp->pending->TrySetResult();
    Frame();
    EXPECT_TRUE(view.Calls("ShowBannerAd").empty());

    view.Clear();
    Start(1);
    startUp->pending->TrySetResult();
    Frame();
    EXPECT_EQ(view.Calls("ShowBannerAd").size(), 1u);

    view.Clear();
    Start(1);
    TestSupport::LogCapture log;
    // A failed start-up must end in the log with its message and without a banner, even though
    // level 2 would otherwise get one.
    startUp->pending->TrySetException(Platform::InvalidOperationException("ads exploded"));
    Frame();
    EXPECT_TRUE(view.Calls("ShowBannerAd").empty());
    EXPECT_TRUE(log.Contains("ads exploded"));
}

TEST_F(PresenterFixture, InterstitialsAskedAtLevelStartRestartAndCompletionByIndex) {
    // Completing level 3 starts 4: no start interstitial below 5; completing 4 asks for one.
    Start(2);
    SolveLevel();
    EXPECT_EQ(view.Last("CompleteLevel"), "CompleteLevel 3 -");
    view.Clear();
    presenter->OnLevelComplete();
    EXPECT_EQ(view.Last("StartLevel"), "StartLevel 4 - banner");
    // A restart asks for an interstitial on level 4 but, as the last step shows, not on level 2.
    presenter->OnRestartLevelButtonClick();
    EXPECT_TRUE(EndsWith(view.Last("RestartLevel"), " inter")) << view.Last("RestartLevel");
    SolveLevel();
    EXPECT_EQ(view.Last("CompleteLevel"), "CompleteLevel 4 inter");
    presenter->OnLevelComplete();
    EXPECT_EQ(view.Last("StartLevel"), "StartLevel 5 inter banner");

    view.Clear();
    Start(1);
    presenter->OnRestartLevelButtonClick();
    EXPECT_TRUE(EndsWith(view.Last("RestartLevel"), " -")) << view.Last("RestartLevel");
}

TEST_F(PresenterFixture, StoreReviewIsAskedAtTheRightMoments) {
    // First session: every twentieth level, in place of the level-start interstitial.
    Start(18);
    SolveLevel();
    presenter->OnLevelComplete();
    EXPECT_EQ(view.Last("StartLevel"), "StartLevel 20 - banner");
    EXPECT_EQ(view.Calls("OpenStoreReview").size(), 1u);
    SolveLevel();
    EXPECT_EQ(view.Last("CompleteLevel"), "CompleteLevel 20 -") << "no interstitial while the review is due";

    // A later session asks at every launch until the player rated.
    view.Clear();
    analytics->firstSession = false;
    Start(3);
    EXPECT_EQ(view.Calls("OpenStoreReview").size(), 1u);
    userData->SetIsUserRatedApp(true);
    view.Clear();
    Start(3);
    EXPECT_TRUE(view.Calls("OpenStoreReview").empty());

    // During play: once the index passes the recorded request by more than 15, never for 0.
    userData->SetIsUserRatedApp(false);
    struct Case {
        std::int32_t asked, index;
        bool due;
    };
    // The distance must be greater than 15: from 4 to 19 it is exactly 15 and nothing is asked,
    // from 4 to 20 it is 16. A recorded 0 stands for no earlier request, so even level 40 does not
    // count as far enough.
    for (auto c : {Case{4, 19, false}, Case{4, 20, true}, Case{0, 40, false}}) {
        SCOPED_TRACE(c.index);
        userData->SetLastCompletedLevelIndexOnStoreReview(c.asked);
        // Two less than the index opens the level before it, and completing that one starts the
        // index under test. The record is cleared in between, so the request made at launch is not
        // counted.
        Start(c.index - 2);
        SolveLevel();
        view.Clear();
        presenter->OnLevelComplete();
        EXPECT_EQ(view.Calls("OpenStoreReview").size(), c.due ? 1u : 0u);
    }
}

TEST_F(PresenterFixture, TapsSelectPourAndDeselectAsThePlayerMeans) {
    Start(4);
    // The hint is a pour the model allows on this layout, so the test needs no knowledge of the
    // level's bottles.
    auto hint = model->GetLightbulbHint();
    ASSERT_TRUE(hint);
    const auto from = hint->From().Id();
    const auto to = hint->To().Id();
    presenter->OnBottleClick(from);
    EXPECT_EQ(view.Last("SetBottleSelected"), "SetBottleSelected " + std::to_string(from) + " true");
    // The presenter learns what a bottle is doing from the view's reports. Without this one it
    // would not know that the bottle is up, and the next tap could not put it down.
    presenter->OnBottleViewStateChanged(from, BottleViewState::Selected);
    // Tapping it again only puts it down.
    view.Clear();
    presenter->OnBottleClick(from);
    EXPECT_EQ(view.Calls("SetBottleSelected"), std::vector<std::string>{"SetBottleSelected " + std::to_string(from) + " false"});
    presenter->OnBottleViewStateChanged(from, BottleViewState::None);

    presenter->OnBottleClick(from);
    presenter->OnBottleViewStateChanged(from, BottleViewState::Selected);
    view.Clear();
    // With one bottle selected, a tap on another is a pour if the model accepts it, and not a new
    // selection.
    presenter->OnBottleClick(to);
    EXPECT_EQ(view.Calls("PourWater"), std::vector<std::string>{"PourWater " + std::to_string(from) + " " + std::to_string(to)});
    presenter->OnBottleViewStateChanged(from, BottleViewState::PouringOut);
    presenter->OnBottleViewStateChanged(to, BottleViewState::PouringIn);
    // A bottle pouring in cannot be selected.
    view.Clear();
    presenter->OnBottleClick(to);
    EXPECT_TRUE(view.Calls("SetBottleSelected").empty());
}

TEST_F(PresenterFixture, ARefusedPourMovesTheSelectionAndAnEmptyBottleIsNeverSelected) {
    Start(4);
    // The copy has to outlive the search, because the pointers collected below point into it.
    const auto bottles = model->GetBottles();
    const Bottle* empty = nullptr;
    std::vector<const Bottle*> full;
    for (const auto& b : bottles) {
        if (b.IsEmpty())
            empty = &b;
        else
            full.push_back(&b);
    }
    ASSERT_NE(empty, nullptr);
    presenter->OnBottleClick(empty->Id());
    EXPECT_TRUE(view.Calls("SetBottleSelected").empty());
    // Two full bottles of different tops: the pour is refused and the second is picked.
    const Bottle* a = nullptr;
    const Bottle* b = nullptr;
    // Finds the first ordered pair of full bottles whose top colours differ. A full target has no
    // room, so the model must refuse the pour, and the check on a keeps the first pair found.
    for (const auto* x : full)
        for (const auto* y : full)
            if (!a && x != y && x->IsFull() && y->IsFull() && x->GetTopWater().ColorId() != y->GetTopWater().ColorId()) {
                a = x;
                b = y;
            }
    ASSERT_NE(a, nullptr);
    presenter->OnBottleClick(a->Id());
    presenter->OnBottleViewStateChanged(a->Id(), BottleViewState::Selected);
    view.Clear();
    presenter->OnBottleClick(b->Id());
    // The order matters: the old bottle is put down before the new one is picked up, so two are
    // not up at once.
    EXPECT_EQ(view.Calls("SetBottleSelected"),
              (std::vector<std::string>{"SetBottleSelected " + std::to_string(a->Id()) + " false",
                                        "SetBottleSelected " + std::to_string(b->Id()) + " true"}));
}

TEST_F(PresenterFixture, TheFirstLevelRefusesTapsTheTutorialDoesNotPointAt) {
    TestSupport::LogCapture log;
    // With nothing completed the screen opens on level 0, where the tutorial lets only the bottle
    // it points at be tapped, here the first one. Other taps are logged and dropped.
    Start(-1);
    const auto bottles = model->GetLevel().Bottles();
    ASSERT_GE(bottles.size(), 2u);
    EXPECT_TRUE(Has(view.calls, "SetHint Click to Select Tube"));
    presenter->OnBottleClick(bottles[1].Id());
    EXPECT_TRUE(view.Calls("SetBottleSelected").empty());
    EXPECT_TRUE(log.Contains("Bottle selection locked by tutorial handler!"));
    presenter->OnBottleClick(bottles[0].Id());
    EXPECT_EQ(view.Last("SetBottleSelected"), "SetBottleSelected " + std::to_string(bottles[0].Id()) + " true");
}

TEST_F(PresenterFixture, UndoRunsOutIntoARewardedAdThatRefillsIt) {
    userData->SetUndoHintsCount(0);
    Start(4);
    presenter->OnUndoButtonClick();
    EXPECT_EQ(view.Calls("ShowAdForUndoHints").size(), 1u);
    // An ad that was not watched to its reward brings only a message. The count stays at 0 until
    // the successful result refills it to 5.
    presenter->OnAdResultForUndoHints(false);
    EXPECT_EQ(view.Calls("OpenMessageDialog").size(), 1u);
    presenter->OnAdResultForUndoHints(true);
    EXPECT_EQ(model->GetUndoHintsCount(), GameModel::RestoreUndoHintCountValue);
    EXPECT_EQ(view.Last("SetUndoHintsCount"), "SetUndoHintsCount 5");

    // An undo needs a move to take back. The model pours on the second tap itself, so no pouring
    // state has to be reported before the undo.
    auto hint = model->GetLightbulbHint();
    presenter->OnBottleClick(hint->From().Id());
    presenter->OnBottleViewStateChanged(hint->From().Id(), BottleViewState::Selected);
    presenter->OnBottleClick(hint->To().Id());
    view.Clear();
    presenter->OnUndoButtonClick();
    EXPECT_TRUE(Has(analytics->calls, "undo_hint_use 5"));
    // One undo takes the refilled 5 down to 4 and redraws the board once through SetBottles.
    EXPECT_EQ(view.Last("SetUndoHintsCount"), "SetUndoHintsCount 4");
    EXPECT_EQ(view.Calls("SetBottles").size(), 1u);
}

TEST_F(PresenterFixture, TheLightbulbUsesAFreeHintOrEarnsOneByAnAd) {
    userData->SetFreeLightbulbHintsCount(1);
    Start(4);
    // The stored hint is spent before an ad is considered, so this tap opens the hint at once and
    // brings the count to 0.
    presenter->OnLightbulbButtonClick();
    EXPECT_EQ(userData->FreeLightbulbHintsCount(), 0);
    ASSERT_EQ(view.Calls("OpenLightbulbHint").size(), 1u);
    EXPECT_NE(view.Last("OpenLightbulbHint"), "OpenLightbulbHint none");
    EXPECT_EQ(view.Last("SetLightbulbFreeHintsCount"), "SetLightbulbFreeHintsCount 0");

    view.Clear();
    presenter->OnLightbulbButtonClick();
    EXPECT_EQ(view.Calls("ShowAdForLightbulbHint").size(), 1u);
    EXPECT_TRUE(view.Calls("OpenLightbulbHint").empty());
    // The reward goes into the stored count and opens nothing by itself. A tap later spends it by
    // the same path as a free hint.
    presenter->OnAdResultForLightbulbHint(true);
    EXPECT_EQ(userData->FreeLightbulbHintsCount(), 1) << "the earned hint waits for the next tap";
    EXPECT_TRUE(view.Calls("OpenLightbulbHint").empty());
    presenter->OnAdResultForLightbulbHint(false);
    EXPECT_EQ(view.Calls("OpenMessageDialog").size(), 1u);
}

TEST_F(PresenterFixture, AddBottleUsesFreeHintsFirstThenAnAd) {
    userData->SetFreeAddBottleHintsCount(1);
    Start(4);
    const auto before = model->GetBottles().size();
    // The first use adds a bottle and is paid from the free count, which is not reported to
    // analytics as a hint use. The next use, paid by the ad, enlarges that same bottle from 1 to 2
    // units and is reported.
    presenter->OnAddBottleButtonClick();
    EXPECT_EQ(model->GetBottles().size(), before + 1);
    EXPECT_TRUE(analytics->Calls("add_bottle_hint_use").empty());
    presenter->OnAddBottleButtonClick();
    EXPECT_EQ(view.Calls("ShowAdForAddBottleHint").size(), 1u);
    presenter->OnAdResultForAddBottleHint(true);
    EXPECT_EQ(model->GetBottles().back().Volume(), 2) << "the extra bottle grows by one unit";
    EXPECT_TRUE(Has(analytics->calls, "add_bottle_hint_use 5"));
    presenter->OnAdResultForAddBottleHint(false);
    EXPECT_EQ(view.Calls("OpenMessageDialog").size(), 1u);
}

TEST_F(PresenterFixture, TheDayIndicatorsStayCurrentForADayNotPlayedYet) {
    Start(12);
    Frame();
    EXPECT_EQ(dailyResults->reads, 2) << "the local read, then the cloud read";
    EXPECT_EQ(view.Last("SetCurrentDayDailyChallengeResult"), "SetCurrentDayDailyChallengeResult none");

    const auto today = DailyChallengeDates::DayOf(DailyChallengeDates::LocalNow());
    // Stores a result after the screen has already shown none. Handling empty arguments makes the
    // presenter read again, so a day played elsewhere in the app shows up on return.
    dailyResults->results.emplace(today, DailyChallengeResult(today, 50, false, "{}", true));
    presenter->OnHandleArgs(nullptr);
    Frame();
    EXPECT_EQ(view.Last("SetCurrentDayDailyChallengeResult"), "SetCurrentDayDailyChallengeResult some");
}

class DailyChallengePresenterTest : public PresenterFixture {
protected:
    // Builds the arguments for a fixed day and, without a save, passes GameState::None. It also
    // fills dayLevel, which is null until then, so a test must call Day before it uses that level.
    std::shared_ptr<GameViewModel> Day(std::optional<GameState> save) {
        const auto day = std::chrono::sys_days(std::chrono::year(2026) / 12 / 7);
        dayLevel = std::make_unique<Level>(2, GameDataGateway().GetLevel(6).Bottles());
        return std::make_shared<GameViewModel>(DailyChallengeGameProperties(day, *dayLevel),
                                               save.value_or(GameState::None()));
    }
    std::unique_ptr<Level> dayLevel;
};

TEST_F(DailyChallengePresenterTest, ADayIsPlayedWithItsOwnRulesAndReturnsToTheLevels) {
    Start(12);
    view.Clear();
    presenter->OnHandleArgs(Day(std::nullopt));
    EXPECT_TRUE(presenter->IsDailyChallenge());
    // The index is the day's own 2, but ordinary level rules do not decide everything: the
    // add-bottle count appears although it normally begins at 3.
    EXPECT_EQ(view.Last("StartLevel"), "StartLevel 2 - banner");
    EXPECT_EQ(view.Last("SetTitle"), "SetTitle Daily Challenge: 7 December");
    EXPECT_EQ(view.Last("SetHintEnabled"), "SetHintEnabled false");
    EXPECT_EQ(view.Last("SetActiveDalyChallenge"), "SetActiveDalyChallenge false true");
    EXPECT_FALSE(view.Calls("SetAddBottleHintsCount").empty()) << "the add-bottle controls whatever the index";
    EXPECT_TRUE(analytics->Calls("level_start 2").empty());

    presenter->OnRestartLevelButtonClick();
    EXPECT_TRUE(EndsWith(view.Last("RestartLevel"), " inter"));
    SolveLevel();
    // An ordinary level 3 completes without an interstitial, yet this day with index 2 asks for
    // one, so the day does not follow the index here either.
    EXPECT_EQ(view.Last("CompleteLevel"), "CompleteLevel 2 inter");
    view.Clear();
    presenter->OnLevelComplete();
    EXPECT_FALSE(presenter->IsDailyChallenge());
    EXPECT_EQ(view.Calls("OpenDailyChallengeDialog"), std::vector<std::string>{"OpenDailyChallengeDialog none"});
    // The day leaves the progress through the levels alone: 12 was the last one completed, so 13
    // comes next.
    EXPECT_EQ(view.Last("StartLevel"), "StartLevel 13 inter banner");
}

TEST_F(DailyChallengePresenterTest, ASolvedSaveStartsTheDayAgainFromItsFirstLayout) {
    Start(12);
    auto viewModel = Day(std::nullopt);
    std::vector<Bottle> solved;
    std::int32_t id = 100;
    // Fills three bottles to the brim with one colour each, ids 100 to 102, and the empty one
    // after the loop gets 103. That is a finished board.
    for (std::int32_t colour = 0; colour < 3; ++colour, ++id)
        solved.emplace_back(id, 4, 4, std::vector<Water>{Water(id * 10, colour, 4, false)});
    solved.emplace_back(id, 4, 4, std::vector<Water>{});
    // The save needs the level that Day creates, so it is put into the arguments afterwards.
    viewModel->SavePoint = GameState(*dayLevel, solved, 4, true);
    presenter->OnHandleArgs(viewModel);
    // A finished board would leave nothing to play, so the presenter falls back to the day's
    // layout.
    EXPECT_EQ(model->GetBottles().size(), dayLevel->Bottles().size());
    EXPECT_FALSE(model->IsLevelCompleted());
}

TEST_F(DailyChallengePresenterTest, HomeLeavesTheDayAndGoesBackOneSecondLater) {
    Start(12);
    presenter->OnHandleArgs(Day(std::nullopt));
    view.Clear();
    presenter->OnHomeButtonClick();
    EXPECT_FALSE(presenter->IsDailyChallenge());
    EXPECT_EQ(view.Calls("OpenDailyChallengeDialog"), std::vector<std::string>{"OpenDailyChallengeDialog onOpen"});
    EXPECT_TRUE(view.Calls("StartLevel").empty());
    // The view holds the callback handed over with the dialog, and the level starts only when that
    // is called. Unlike after a completed day, level 13 comes without an interstitial.
    view.pendingOnOpen();
    EXPECT_EQ(view.Last("StartLevel"), "StartLevel 13 - banner");
}

TEST_F(PresenterFixture, RemindersAreScheduledOnceFromLevelOne) {
    // The service has to exist before the presenter starts, since the test and the presenter reach
    // it through the shared instance. Level 0 leaves it uninitialised, and moving on to level 1
    // sets it up.
    LocalNotificationsServiceFactory::Create();
    Start(-1);
    EXPECT_FALSE(LocalNotificationsService::Instance()->Initiailzed());
    presenter->OnSkipLevelButtonClick();
    presenter->OnLevelComplete();
    ASSERT_EQ(model->GetLevel().Index(), 1);
    EXPECT_TRUE(LocalNotificationsService::Instance()->Initiailzed());
}

TEST_F(PresenterFixture, ADetachedViewHearsNothingMore) {
    Start(4);
    presenter->DetachView();
    // Cleared after the detach, so what is left in the record came from a detached presenter. The
    // test then tries three routes to the view: a balance event, a button and the start-up
    // finishing late, which on level 5 would otherwise bring a banner.
    view.Clear();
    userData->SetBalance(77);
    IUserDataGateway::EventsChannel::NotifyBalanceChanged(77);
    presenter->OnSettingsButtonClick();
    startUp->pending->TrySetResult();
    Frame();
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace GameScreenTests
