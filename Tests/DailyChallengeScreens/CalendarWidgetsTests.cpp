/*
 * Tests the daily-challenge calendar from data to display: the mapper that turns a day into a view
 * model, the look of one cell, its progress ring, the blank cells before the first of the month,
 * and taps and selection. Cells are assembled by hand from game objects, so each part can be
 * inspected after a Bind or SetSelected. In the month tests a list of days goes into the adapter,
 * which fills the cells and, through the calendar widget, decides how many blanks are shown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/DailyChallenges/CalendarButton.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesCalendarWidget.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayViewModelMapper.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDaysAdapter.h"
#include "Tests/Support/FrameFixture.h"

namespace DailyChallengesTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
using namespace std::chrono;
using Platform::Color;
using Platform::GameObject;
using State = CalendarButton::CalendarButtonState;

// Midnight UTC at the start of the given day, which is also the form of the ids that Month
// produces.
sys_seconds Date(int y, unsigned m, unsigned d) {
    return sys_days(year(y) / month(m) / day(d));
}

// The values are positional and must follow the field order of CalendarButton::Colors.
const CalendarButton::Colors Palette{
    Color::FromBytes(60, 50, 90),   Color::FromBytes(180, 180, 190), Color::White(),
    Color::FromBytes(64, 153, 242), Color::FromBytes(250, 115, 25),  Color::White(),
    Color::FromBytes(210, 205, 230)};

class CalendarTest : public TestSupport::FrameFixture {
protected:
    // A cell with every part, as the layout builds one.
    struct Cell {
        std::shared_ptr<GameObject> object;
        std::shared_ptr<CalendarButton> button;
        std::shared_ptr<Platform::UI::Text> text;
        std::shared_ptr<Platform::UI::Image> disc, fill, track;
        std::shared_ptr<GameObject> star, selectedStar, ring, startArea;
    };
    // Builds the cell's object tree: text, disc, both stars and the ring sit under the day, while
    // the track, the fill and the start area with its cap sit under the ring. A null parent makes
    // the cell a root object. The parts are handed over only at the end, once they all exist.
    Cell MakeCell(GameObject* parent) {
        Cell c;
        c.object = GameObject::Create("Day", parent);
        auto engineButton = c.object->AddComponent<Platform::UI::Button>();
        c.text = GameObject::Create("Text", c.object.get())->AddComponent<Platform::UI::Text>();
        c.disc = GameObject::Create("Disc", c.object.get())->AddComponent<Platform::UI::Image>();
        c.star = GameObject::Create("Star", c.object.get());
        c.selectedStar = GameObject::Create("SelectedStar", c.object.get());
        c.ring = GameObject::Create("Ring", c.object.get());
        c.track = GameObject::Create("Track", c.ring.get())->AddComponent<Platform::UI::Image>();
        c.fill = GameObject::Create("Fill", c.ring.get())->AddComponent<Platform::UI::Image>();
        c.startArea = GameObject::Create("StartArea", c.ring.get());
        auto cap = GameObject::Create("Cap", c.startArea.get())->AddComponent<Platform::UI::Image>();
        auto ring = c.ring->AddComponent<CircleProgressBar>();
        // The same cap image is passed for both cap parts.
        ring->SetParts({c.fill, cap, cap, c.track, &c.startArea->GetTransform()});
        c.button = c.object->AddComponent<CalendarButton>();
        c.button->SetSelfButton(engineButton);
        c.button->SetParts({c.text, c.disc, c.star.get(), c.selectedStar.get(), ring}, Palette);
        return c;
    }
    static std::vector<DailyChallengesDayViewModel> Month(int y, unsigned m) {
        std::vector<DailyChallengesDayViewModel> days;
        // Steps a day at a time until the month changes, so the length comes out right by itself:
        // 31 entries for December 2026.
        for (auto d = sys_days(year(y) / month(m) / 1); year_month_day(d).month() == month(m);
             d += std::chrono::days(1))
            days.emplace_back(d, 0.0f, true, false);
        return days;
    }
};

TEST(DayViewModelMapperTest, ProgressIsAHundredthOfTheResultsAndNoResultIsNothingDone) {
    DailyChallengesDayViewModelMapper mapper;
    DailyChallengeDay day(Date(2026, 12, 5), true);
    auto none = mapper.Map(day);
    EXPECT_FLOAT_EQ(none.Progress(), 0);
    EXPECT_FALSE(none.IsCompleted());
    EXPECT_TRUE(none.IsAvailable());
    // A result of 50 maps to a progress of 0.5, and the 100 below to 1.0. The day object is
    // reused, so each SetResult replaces the one before.
    day.SetResult(std::make_shared<DailyChallengeResult>(Date(2026, 12, 5), 50, false, "{}", true));
    EXPECT_FLOAT_EQ(mapper.Map(day).Progress(), 0.5f);
    EXPECT_FALSE(mapper.Map(day).IsCompleted());
    day.SetResult(std::make_shared<DailyChallengeResult>(Date(2026, 12, 5), 100, true, "{}", true));
    EXPECT_FLOAT_EQ(mapper.Map(day).Progress(), 1.0f);
    EXPECT_TRUE(mapper.Map(day).IsCompleted());
}

TEST_F(CalendarTest, ACellShowsItsDayByStateAndCompletion) {
    auto c = MakeCell(nullptr);
    // The third argument separates this day from the two bound later: false leaves the cell
    // inactive, true lets it be tapped.
    c.button->Bind(21, 0, false, false, false);
    EXPECT_EQ(c.button->State(), State::Inactive);
    EXPECT_FALSE(c.button->IsInteractable()) << "a future day cannot be tapped";
    EXPECT_EQ(c.text->GetColor(), Palette.textColorInactive);
    EXPECT_EQ(c.text->GetText(), "21");
    EXPECT_FALSE(c.ring->ActiveSelf()) << "no progress, no ring";

    c.button->Bind(5, 0.5f, true, false, false);
    EXPECT_EQ(c.button->State(), State::Interactable);
    EXPECT_EQ(c.text->GetColor(), Palette.textColorActive);
    EXPECT_TRUE(c.ring->ActiveSelf());
    EXPECT_FLOAT_EQ(c.fill->FillAmount(), 0.5f);
    // Half of the ring is a turn of -180 degrees, which reads back as 180 because the angle is
    // reported as a positive one.
    EXPECT_NEAR(c.startArea->GetTransform().LocalEulerAngles().z, 180, 0.01) << "-180 degrees";
    EXPECT_TRUE(c.track->GetGameObject().ActiveSelf());
    EXPECT_FALSE(c.disc->GetGameObject().ActiveSelf());

    // Selecting works on the cell as it is already bound; no second Bind is needed for the new
    // look.
    c.button->SetSelected(true);
    EXPECT_EQ(c.button->State(), State::Selected);
    EXPECT_TRUE(c.disc->GetGameObject().ActiveSelf());
    EXPECT_EQ(c.disc->GetColor(), Palette.backgroundColorSelected);
    EXPECT_EQ(c.text->GetColor(), Palette.textColorSelected);
    EXPECT_FALSE(c.track->GetGameObject().ActiveSelf()) << "the selected ring has no track";
    EXPECT_EQ(c.fill->GetColor(), Palette.progressBarFillColorSelected);

    // The cell was selected a moment ago, yet after this Bind it shows the plain star, so an old
    // selection must not survive binding to another day. The ring stays hidden although progress
    // is 1, because the star takes its place.
    c.button->Bind(6, 1, true, false, true);
    EXPECT_TRUE(c.star->ActiveSelf());
    EXPECT_FALSE(c.text->GetGameObject().ActiveSelf());
    EXPECT_FALSE(c.ring->ActiveSelf());
    c.button->SetSelected(true);
    EXPECT_FALSE(c.star->ActiveSelf());
    EXPECT_TRUE(c.selectedStar->ActiveSelf());
    EXPECT_FALSE(c.disc->GetGameObject().ActiveSelf()) << "the selected star replaces the disc";
}

TEST_F(CalendarTest, TheRingKeepsItsProgressBetweenZeroAndOne) {
    auto c = MakeCell(nullptr);
    auto* ring = c.ring->GetComponent<CircleProgressBar>().get();
    // Out-of-range values are clamped: 1.7 becomes 1 and -0.2 becomes 0, while 0.25 passes through
    // unchanged. The fill must show the clamped value too.
    for (const auto& [given, kept] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        ring->SetProgress(given);
        EXPECT_FLOAT_EQ(ring->Progress(), kept) << given;
        EXPECT_FLOAT_EQ(c.fill->FillAmount(), kept);
    }
}

TEST_F(CalendarTest, BlankCellsPutTheFirstDayUnderItsWeekday) {
    struct Case {
        int weekStart;
        int y;
        unsigned m;
        int blanks;
    };
    // The number of blanks is the weekday of the 1st (Sunday is 0) minus the week's first day,
    // wrapped into 0 to 6. 1 December 2026 is a Tuesday: 2 blanks from Sunday, 1 from Monday. 1
    // November 2026 is a Sunday: 0 from Sunday, but 0 - 1 wraps to 6 from Monday.
    for (const auto& [weekStart, y, m, blanks] :
         {Case{0, 2026, 12, 2}, Case{0, 2027, 1, 5}, Case{0, 2026, 11, 0}, Case{1, 2026, 11, 6},
          Case{1, 2026, 12, 1}}) {
        auto root = GameObject::Create("Page");
        auto header = GameObject::Create("Weekdays", root.get());
        auto days = GameObject::Create("Days", root.get());
        std::vector<Platform::ObjectRef<GameObject>> labels, empties;
        for (const char* name : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
            labels.emplace_back(GameObject::Create(name, header.get()).get());
        // Seven blanks are supplied although six are the most a month can need, so the widget
        // always has some to hide.
        for (int i = 0; i < 7; ++i)
            empties.emplace_back(GameObject::Create("Blank", days.get()).get());
        auto cellTemplate = MakeCell(nullptr);
        auto widget = root->AddComponent<DailyChallengesCalendarWidget>();
        widget->SetParts(labels, empties, weekStart);
        auto adapter = std::make_shared<DailyChallengesDaysAdapter>(cellTemplate.button, *days);
        // The widget is joined to the adapter before any data is set, so the SetData that follows
        // is what updates the blanks.
        widget->Initialize(adapter);
        adapter->SetData(Month(y, m));
        int shown = 0;
        for (auto& blank : empties)
            shown += blank.Get()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, blanks) << y << "-" << m << " starting on " << weekStart;
        // The labels list stays Sunday first; only the position under the header changes.
        EXPECT_EQ(labels[0].Get()->SiblingIndex(), weekStart == 1 ? 6 : 0)
            << "Sunday closes a week that starts on Monday";
        // An empty list has no first day to count from, so the blanks of the last month must stay.
        adapter->SetData({});
        shown = 0;
        for (auto& blank : empties)
            shown += blank.Get()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, blanks) << "an empty list changes nothing";
        root->DestroyImmediate();
        // The template was made without a parent, so destroying the page does not remove it.
        cellTemplate.object->DestroyImmediate();
    }
}

TEST_F(CalendarTest, TappingADayCellReportsItsDayAndSelectionFollowsTheCalendarDate) {
    auto root = GameObject::Create("Days");
    std::vector<Cell> cells;
    // One ready cell for each day of December. The cell at index i shows day i + 1, which the
    // checks below rely on.
    for (int i = 0; i < 31; ++i)
        cells.push_back(MakeCell(root.get()));
    auto adapter = std::make_shared<DailyChallengesDaysAdapter>(cells[0].button, *root);
    std::vector<sys_seconds> clicked;
    adapter->OnClickListener = [&](const DailyChallengesDayViewModel& day) { clicked.push_back(day.Id()); };
    adapter->SetData(Month(2026, 12));
    // The selected moment is 15:00 while the view models hold midnight, so the match has to be
    // made on the date. Day 20 is at index 19, and its neighbour at 18 must stay unselected.
    adapter->SetSelectedDay(Date(2026, 12, 20) + hours(15));
    EXPECT_EQ(cells[19].button->State(), State::Selected);
    EXPECT_EQ(cells[18].button->State(), State::Interactable);
    // Calls the cell's own listener directly, as a tap would; index 4 has to report 5 December.
    cells[4].button->OnClickListener()(*cells[4].button);
    EXPECT_EQ(clicked, std::vector<sys_seconds>{Date(2026, 12, 5)});
}

}  // namespace
}  // namespace DailyChallengesTests
