// A daily-challenge day as the game screen starts it: today's indicator, asked of the device
// and then of the cloud once the start-up has brought the cloud up, and a saved day whose
// board the model may refuse.
#include <sstream>

#include "Tests/GameScreen/PresenterFixture.h"
#include "Tests/Support/LogCapture.h"

namespace GameScreenTests {
namespace {

using Korvashane::Engine::Flow::LoadingMode;

// Turns a board into one line of text, so that a failed comparison prints both boards readably.
// Bottle 3 with two units of colour 1 under one hidden unit of colour 4 becomes "3:1x2,4x1h, ".
// Water ids and bottle sizes are left out, so boards that differ only in those compare equal.
std::string Describe(const std::vector<Bottle>& bottles) {
    std::ostringstream out;
    for (const auto& bottle : bottles) {
        out << bottle.Id() << ":";
        for (const auto& water : bottle.Content())
            out << water.ColorId() << "x" << water.Volume() << (water.IsHidden() ? "h" : "") << ",";
        out << " ";
    }
    return out.str();
}

// Gives the device and the cloud different results for today, 50 and 100, so the number that
// reaches the view tells which of the two was shown.
class TodaysIndicatorTest : public PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        today = DailyChallengeDates::DayOf(DailyChallengeDates::LocalNow());
        // A fresh source that is not yet resolved lets a test decide when the start-up reports on
        // the cloud, and with which answer.
        startUp->backend = Platform::Async::TaskCompletionSource<bool>();
        // The device saw the day begun; another device of the player finished it since.
        dailyResults->results.emplace(today, DailyChallengeResult(today, 50, false, "{}", true));
        dailyResults->cloud.emplace();
        dailyResults->cloud->emplace(today, DailyChallengeResult(today, 100, true, "{}", true));
    }
    DailyChallengeDates::Date today;
};

TEST_F(TodaysIndicatorTest, TheCloudIsAskedOnlyOnceTheStartUpHasBroughtItUpAndItsAnswerIsShown) {
    TestSupport::LogCapture log;
    Start(12);
    // Several frames pass with the source still open, which shows that the cloud read waits for it
    // and is not just a frame late.
    Frames(3);
    EXPECT_EQ(dailyResults->modes, std::vector<LoadingMode>{LoadingMode::Local}) << "the cloud is not up yet";
    EXPECT_FALSE(view.hasDayResult) << "the device's answer is not shown";

    startUp->backend.TrySetResult(true);
    Frames(2);
    EXPECT_EQ(dailyResults->modes, (std::vector<LoadingMode>{LoadingMode::Local, LoadingMode::Remote}));
    EXPECT_EQ(view.dayResultProgress, 100) << "the cloud's answer";
    EXPECT_EQ(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 0u);

    // Later reads, the start-up long done, ask both at once.
    presenter->OnHandleArgs(nullptr);
    Frames(2);
    // Two reads from the start plus a local and a remote one for this call.
    EXPECT_EQ(dailyResults->modes.size(), 4u);
}

TEST_F(TodaysIndicatorTest, WithoutACloudSignedInTheDevicesAnswerIsShown) {
    Start(12);
    // False means that no cloud is available. No remote read follows, and the device's 50, held
    // back until now, is shown.
    startUp->backend.TrySetResult(false);
    Frames(2);
    EXPECT_EQ(dailyResults->modes, std::vector<LoadingMode>{LoadingMode::Local});
    EXPECT_EQ(view.dayResultProgress, 50);
}

TEST_F(TodaysIndicatorTest, AScreenGoneBeforeTheCloudIsUpIsToldNothing) {
    Start(12);
    Frames(2);
    // The presenter is destroyed while its read still waits for the start-up. Resolving the source
    // afterwards resumes that wait, which must notice that the presenter is gone and leave the
    // view alone.
    presenter.reset();
    startUp->backend.TrySetResult(true);
    Frames(2);
    EXPECT_FALSE(view.hasDayResult);
}

class SavedDayTest : public PresenterFixture {
protected:
    // Wraps a save in the arguments the screen gets for a daily challenge, on a fixed date so that
    // the result does not depend on the day the test runs.
    std::shared_ptr<GameViewModel> Day(const GameState& save) {
        const auto day = std::chrono::sys_days(std::chrono::year(2026) / 12 / 7);
        return std::make_shared<GameViewModel>(DailyChallengeGameProperties(day, dayLevel), save);
    }
    // The day's layout, with the extra bottle as the first use of the hint adds it (empty,
    // one unit deep) or without it.
    std::vector<Bottle> Board(bool withExtraBottle) const {
        std::vector<Bottle> bottles = dayLevel.Bottles();
        if (withExtraBottle)
            bottles.emplace_back(900, 1, bottles.front().MaxVolume(), std::vector<Water>{});
        return bottles;
    }
    // The day carries index 2 but the bottles of level 6, so its layout is not that of the
    // ordinary level 2.
    Level dayLevel{2, GameDataGateway().GetLevel(6).Bottles()};
};

TEST_F(SavedDayTest, TheBoardShowsTheBottlesTheModelTookFromTheSave) {
    struct Case {
        const char* name;
        std::int32_t addBottleUsesLeft;
        bool withExtraBottle;
        bool taken;
    };
    // The extra bottle and the remaining uses must agree: it is there exactly when at least one
    // use is gone. The first two saves keep that rule and are taken, the last two break it and the
    // day's own layout is played.
    const std::vector<Case> cases{
        {"the extra bottle added, a use gone", GameModel::DefaultAddBottleHintsCount - 1, true, true},
        {"no extra bottle, every use left", GameModel::DefaultAddBottleHintsCount, false, true},
        {"an extra bottle with every use left", GameModel::DefaultAddBottleHintsCount, true, false},
        {"no extra bottle with two uses gone", GameModel::DefaultAddBottleHintsCount - 2, false, false},
    };
    Start(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto saved = Board(c.withExtraBottle);
        // Created anew for every case, so an error logged by one save cannot count for the next.
        TestSupport::LogCapture log;
        presenter->OnHandleArgs(Day(GameState(dayLevel, saved, c.addBottleUsesLeft, false)));
        EXPECT_EQ(Describe(model->GetBottles()), Describe(c.taken ? saved : dayLevel.Bottles()));
        EXPECT_EQ(Describe(view.startedBottles), Describe(model->GetBottles())) << "the board is the model's";
        EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "Saved game refused"), !c.taken);
        EXPECT_EQ(view.Last("SetAddBottleHintsCount"),
                  "SetAddBottleHintsCount " + std::to_string(model->GetAddBottleHintsCount()) + " " +
                      std::to_string(model->GetMaxAddBottleHintsCount()));
    }
}

}  // namespace
}  // namespace GameScreenTests
