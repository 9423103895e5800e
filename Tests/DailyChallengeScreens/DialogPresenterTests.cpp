/*
 * Checks the dialog's presenter alone, between a scripted model and a view that records its calls,
 * with no scene or window. Months pushed through the model's overview property travel to the
 * presenter, which passes them to the view and picks the index to open. Button and start events go
 * straight into the presenter and come out as view calls. The fixture sets the clock before
 * attaching the view, because the opening index depends on the current local month.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/BehaviorProperty.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/DailyChallengePresenter.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

namespace DailyChallengesTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
using namespace std::chrono;

// Midnight UTC on the first day, the form in which the model's list and the view's list are
// compared.
sys_seconds Month(int y, unsigned m) {
    return sys_days(year(y) / month(m) / 1);
}

class ScriptedMonths : public IDailyChallengesModel {
public:
    // Begins with a null list, so attaching a presenter delivers a value that holds no months. The
    // presenter has to tell this apart from a real list.
    std::shared_ptr<Korvashane::Engine::Flow::BehaviorProperty<DailyChallengesOverview>> overview =
        std::make_shared<Korvashane::Engine::Flow::BehaviorProperty<DailyChallengesOverview>>(nullptr);
    int initialized = 0;
    std::shared_ptr<Korvashane::Engine::Flow::IProperty<DailyChallengesOverview>> Overview() override {
        return overview;
    }
    void Initialize() override { ++initialized; }
    // Every call publishes a newly allocated list, so two calls with the same months still differ
    // by pointer. The first test sends equal months twice and expects both to reach the view.
    void Arrive(std::vector<sys_seconds> months) {
        std::vector<DailyChallengesMonthlySummary> list;
        for (auto m : months)
            list.emplace_back(m, 0, 0, 30, VeskCatalogItem(), false, false);
        overview->Set(std::make_shared<const std::vector<DailyChallengesMonthlySummary>>(list));
    }
};

class RecordingDialog : public IDailyChallengeView {
public:
    std::vector<std::vector<sys_seconds>> lists;
    std::vector<int> opened;
    std::vector<std::shared_ptr<GameViewModel>> games;
    int closed = 0, starts = 0, next = 0, previous = 0;
    void SetDailyChallenges(const std::vector<sys_seconds>& months) override { lists.push_back(months); }
    void RequestStartGame() override { ++starts; }
    void OpenNextMonth() override { ++next; }
    void OpenPreviousMonth() override { ++previous; }
    void OpenMonth(std::int32_t index) override { opened.push_back(index); }
    void OpenGameScene(const std::shared_ptr<GameViewModel>& viewModel) override {
        games.push_back(viewModel);
    }
    void Close() override { ++closed; }
};

class DialogPresenterTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // December 20th makes December 2026 the current month: index 2 in a list of October,
        // November and December.
        clock->SetUtcNow(sys_days(year(2026) / 12 / 20) + hours(10));
        presenter.AttachView(&dialog);
    }
    std::shared_ptr<ScriptedMonths> model = std::make_shared<ScriptedMonths>();
    DailyChallengePresenter presenter{model};
    RecordingDialog dialog;
};

TEST_F(DialogPresenterTest, EveryListOfMonthsIsShownAndOpensOnTheCurrentLocalMonth) {
    EXPECT_TRUE(dialog.lists.empty()) << "the empty overview replayed at attach is ignored";
    presenter.OnCreateView();
    EXPECT_EQ(model->initialized, 1);
    model->Arrive({Month(2026, 10), Month(2026, 11), Month(2026, 12)});
    model->Arrive({Month(2026, 10), Month(2026, 11), Month(2026, 12)});
    EXPECT_EQ(dialog.lists.size(), 2u);
    EXPECT_EQ(dialog.lists.back(),
              (std::vector<sys_seconds>{Month(2026, 10), Month(2026, 11), Month(2026, 12)}));
    EXPECT_EQ(dialog.opened, (std::vector<int>{2, 2})) << "each list jumps back to the current month";

    // Three hours east of UTC, just after midnight on New Year: the backend's calendar still ends
    // with December, and the album opens there instead of at a position it would refuse.
    Platform::Time::SetUtcOffsetSeconds(3 * 3600);
    // 22:00 UTC plus three hours is 01:00 on January 1st, 2027. January is not among the two
    // months sent next, so the last index, 1, is opened instead of a failed search's result.
    clock->SetUtcNow(sys_days(year(2026) / 12 / 31) + hours(22));
    TestSupport::LogCapture log;
    model->Arrive({Month(2026, 11), Month(2026, 12)});
    EXPECT_EQ(dialog.opened.back(), 1);
    model->Arrive({});
    // Two opens from the first lists and one from the New Year list make three; the empty list
    // adds none.
    EXPECT_EQ(dialog.opened.size(), 3u) << "an empty album opens nothing";
}

TEST_F(DialogPresenterTest, ButtonsReachTheViewAndAStartedDayOpensTheGameThenCloses) {
    presenter.OnBtnNextMonthClick();
    presenter.OnBtnPreviousMonthClick();
    presenter.OnBtnPlayClick();
    presenter.OnCloseButtonClick();
    EXPECT_EQ(dialog.next, 1);
    EXPECT_EQ(dialog.previous, 1);
    EXPECT_EQ(dialog.starts, 1);
    EXPECT_EQ(dialog.closed, 1);
    auto game = std::make_shared<GameViewModel>(DailyChallengeGameProperties(Month(2026, 12), Level(2, {})),
                                                GameState::None());
    presenter.OnStartGame(DailyChallengeGameViewModel(game));
    ASSERT_EQ(dialog.games.size(), 1u);
    EXPECT_EQ(dialog.games[0], game);
    // The first close came from the close button, the second from starting the game.
    EXPECT_EQ(dialog.closed, 2);

    // From here on the counts must stay as they were: the model, the start event and the Play
    // button all still fire, but no view is attached.
    presenter.DetachView();
    model->Arrive({Month(2026, 12)});
    presenter.OnStartGame(DailyChallengeGameViewModel(game));
    presenter.OnBtnPlayClick();
    EXPECT_TRUE(dialog.lists.empty()) << "a list arriving after the dialog left reaches nothing";
    EXPECT_EQ(dialog.games.size(), 1u);
    EXPECT_EQ(dialog.starts, 1);
}

}  // namespace
}  // namespace DailyChallengesTests
