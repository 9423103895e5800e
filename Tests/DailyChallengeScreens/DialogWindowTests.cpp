// The daily-challenge dialog played in the window: every cell and button is found in the frame
// the window shows and tapped through the window's own input.
#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"
#include "Tests/DailyChallengeScreens/DialogWindowFixture.h"
#include "Tests/Support/LogCapture.h"

namespace DailyChallengesTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
namespace Layout = DailyChallengeDialogLayout;
using Layout::Colors::Disc;
using Layout::Colors::RingFill;
using Layout::Colors::Star;

TEST_F(DialogWindowTest, TheAlbumOpensOnTheCurrentMonthWithTodaySelectedAndPlayStartsToday) {
    Start(At(2026, 12, 20, 10));
    // A result recorded in 2026 lets the album begin with January 2026, so there are months to
    // page back to from December.
    Put(At(2026, 11, 3), 100);
    Open();
    EXPECT_EQ(DayCells().size(), 31u) << "December's cells";
    EXPECT_EQ(SelectedDay(), 20);
    EXPECT_TRUE(TurnButton(-1)) << "November lies before";
    EXPECT_FALSE(TurnButton(+1)) << "nothing after the current month";
    // The first and the last of the future days: 21 is the day right after today, 31 the end of
    // the month.
    for (const int future : {21, 31}) Tap(Cell(future).centre);
    EXPECT_EQ(SelectedDay(), 20) << "days not yet begun cannot be chosen";

    TapPlay();
    ASSERT_EQ(OpenedDay(), At(2026, 12, 20));
    EXPECT_TRUE(navigator->opened.back()->SavePoint.IsNone()) << "nothing saved for today";
    EXPECT_GE(navigator->opened.back()->DailyChallengeProperties->Level().Bottles().size(), 8u);
    EXPECT_TRUE(window->RunUntil([&] { return DayCells().empty(); }, 3)) << "the dialog closes after Play";
}

TEST_F(DialogWindowTest, ADayInProgressShowsItsRingAndContinuesFromItsSavedGame) {
    Start(At(2026, 12, 20, 10));
    // The level is computed from the date, so the save below is built on the same bottles the
    // dialog will work out for the 5th.
    const auto level = GetDailyChallengeLevelFunction().Execute(At(2026, 12, 5));
    // The 2 is the count of added-bottle hints. It is read back from the opened game's save point
    // below, which shows that the save itself was restored and not merely that some save was
    // present.
    const auto save =
        SerializableGameStateMapper().Map(GameState(level, level.Bottles(), 2, false)).ToJsonText();
    Put(At(2026, 12, 5), 50, save);
    Open();
    EXPECT_TRUE(CellShows(5, RingFill, 40)) << "half a ring on the 5th";
    EXPECT_FALSE(CellShows(4, RingFill)) << "no ring on a day never played";
    EXPECT_FALSE(CellShows(5, Star));

    TapDay(5);
    EXPECT_EQ(SelectedDay(), 5);
    TapPlay();
    ASSERT_EQ(OpenedDay(), At(2026, 12, 5));
    const auto& game = *navigator->opened.back();
    ASSERT_FALSE(game.SavePoint.IsNone()) << "the day continues from its save";
    EXPECT_EQ(game.SavePoint.AddBottleHintsCount(), 2);
    EXPECT_EQ(game.SavePoint.Bottles().size(), level.Bottles().size());
}

TEST_F(DialogWindowTest, ACompletedDayShowsItsStarAndCanBeReplayed) {
    Start(At(2026, 12, 20, 10));
    // Put stores "{}" when no save is given. That text holds no game state, so replaying the day
    // has to begin without a save point.
    Put(At(2026, 12, 6), 100);
    Open();
    EXPECT_TRUE(CellShows(6, Star, 100)) << "the star of a completed day";
    EXPECT_FALSE(CellShows(7, Star));
    EXPECT_FALSE(CellShows(6, RingFill)) << "a completed day shows no ring";

    TapDay(6);
    EXPECT_EQ(SelectedDay(), 6) << "the selected star sits on the 6th";
    // Selecting the day swaps the star's colour, so the cell must fall below the 100 pixels of
    // plain star colour it had before the tap.
    EXPECT_FALSE(CellShows(6, Star, 100)) << "the plain star gives way to the selected one";
    TestSupport::LogCapture log;
    TapPlay();
    EXPECT_EQ(OpenedDay(), At(2026, 12, 6)) << "a completed day is played again";
    EXPECT_TRUE(navigator->opened.back()->SavePoint.IsNone())
        << "a save that does not read starts the day afresh";
}

TEST_F(DialogWindowTest, APlayerWhoseFirstDayWasInAnEarlierYearPagesBackAcrossTheYear) {
    Start(At(2027, 1, 10, 12));
    Put(At(2026, 11, 15), 100);
    Open();
    EXPECT_EQ(SelectedDay(), 10) << "January 2027 opens with today";
    ASSERT_TRUE(TurnButton(-1));
    EXPECT_FALSE(TurnButton(+1));

    Tap(*TurnButton(-1));
    EXPECT_EQ(DayCells().size(), 31u) << "December 2026";
    // Only November 15th is completed, so nothing in December is skipped and its last day is
    // chosen. November follows the same rule and gives the 30th.
    EXPECT_EQ(SelectedDay(), 31) << "a past month selects its latest day not completed";
    ASSERT_TRUE(TurnButton(-1));
    Tap(*TurnButton(-1));
    EXPECT_EQ(DayCells().size(), 30u) << "November 2026";
    EXPECT_TRUE(CellShows(15, Star, 100));
    EXPECT_TRUE(TurnButton(-1)) << "the album begins with January of the first recorded year";
    TapPlay();
    EXPECT_EQ(OpenedDay(), At(2026, 11, 30)) << "a past month's latest day not completed";

    // Reads the overview directly from the repository, since the window shows one month at a time
    // and cannot tell how long the album is.
    const auto months =
        Platform::Async::RunUntilComplete(VeskDailyChallengesRepository::Create()->GetDailyChallengesOverview(
            Korvashane::Engine::Flow::LoadingMode::Local));
    // January to December 2026 are twelve months, and January 2027, the current one, is the
    // thirteenth.
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months.front().Id(), At(2026, 1, 1));
}

TEST_F(DialogWindowTest, AMonthWithEveryDayCompletedShowsItsCupInColour) {
    Start(At(2026, 12, 20, 10));
    for (unsigned d = 1; d <= 30; ++d)
        Put(At(2026, 11, d), 100);
    // Leaves December with one completed day out of 31, so its cup has to stay grey although the
    // month has a completed day.
    Put(At(2026, 12, 1), 100);
    Open();
    // Measured before the page turns, because the cup region and its pixels are taken from the
    // frame shown at that moment.
    const auto december = VividPixels(CupRegion());
    Tap(*TurnButton(-1));
    EXPECT_EQ(DayCells().size(), 30u);
    // Stops at 29 because the 30th is the selected day, whose star is drawn in the selected colour
    // instead of the plain one.
    for (int d = 1; d <= 29; ++d)
        EXPECT_TRUE(CellShows(d, Star, 100)) << d;
    EXPECT_EQ(SelectedDay(), 30) << "every day completed: the last one is selected";
    const auto november = VividPixels(CupRegion());
    // The limits of 50 and 400 lie far apart, so a few coloured pixels around a greyed cup do not
    // decide the result.
    EXPECT_LT(december, 50) << "December's cup is greyed";
    EXPECT_GT(november, 400) << "November's cup in colour";
}

TEST_F(DialogWindowTest, EastOfUtcTheNewLocalMonthWaitsForTheBackendsCalendar) {
    // 22:00 UTC on December 31st is already 01:00 on January 1st three hours east.
    Start(At(2026, 12, 31, 22), 3 * 3600);
    Put(At(2026, 12, 30), 100);
    // Capturing starts before the dialog opens, since an out-of-range position would be logged
    // while the album is being set up.
    TestSupport::LogCapture log;
    Open();
    EXPECT_EQ(DayCells().size(), 31u) << "December, the latest month of the backend's calendar";
    EXPECT_FALSE(TurnButton(+1));
    // It is already January 1st on the device, so all 31 days are open. The 30th is completed, and
    // the 31st is the latest day left.
    EXPECT_EQ(SelectedDay(), 31) << "every December day has begun on the device";
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "position must be in range"))
        << "the album is never asked for -1";
    TapPlay();
    EXPECT_EQ(OpenedDay(), At(2026, 12, 31));
}

TEST_F(DialogWindowTest, WestOfUtcTheDeviceStaysInItsOwnMonth) {
    // 02:00 UTC on January 1st is still 21:00 on December 31st five hours west.
    Start(At(2027, 1, 1, 2), -5 * 3600);
    Put(At(2026, 12, 30), 100);
    Open();
    EXPECT_EQ(DayCells().size(), 31u) << "the album opens on the local month, December";
    EXPECT_EQ(SelectedDay(), 31);
    ASSERT_TRUE(TurnButton(+1)) << "January is already in the backend's calendar";
    Tap(*TurnButton(+1));
    // The page falls back to the device's current date, December 31st, which has no cell in
    // January, so no disc is found and SelectedDay answers 0.
    EXPECT_EQ(SelectedDay(), 0) << "no January day has begun on the device";
    TestSupport::LogCapture log;
    TapPlay();
    // The Play button is still drawn and can be tapped, but the start is refused with a log line
    // and the navigator receives no game.
    EXPECT_TRUE(navigator->opened.empty());
    EXPECT_TRUE(
        log.Contains("IDailyChallengesMonthModel.StartGame: selectedGameData is null or is not available"));
    // Paging back shows that the refused start left the dialog usable: December still has its
    // selection and can be played.
    Tap(*TurnButton(-1));
    TapPlay();
    EXPECT_EQ(OpenedDay(), At(2026, 12, 31));
}

}  // namespace
}  // namespace DailyChallengesTests
