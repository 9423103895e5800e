// Daily-challenge days as the game starts them in the window, over the real backend and the
// cloud emulator: today's indicator at a start with history, and a saved day the puzzle model
// refuses.
#include <cstdlib>
#include <filesystem>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeGameRepository.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Data/GameStateMapper.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/Screen/GamePresenter.h"
#include "Scripts/App/IAppInitializationModel.h"
#include "Tests/GameScreenWindow/GameWindowFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesDaysResultsScheme.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"
#include "Vesk/Vesk.Features.DailyChallenges/SaveDailyChallengeResultArgs.h"

namespace GameWindowTests {
namespace {

using Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs;

// Runs whole starts of the game against one cloud database that lives in a folder of its own. A
// test can therefore close the game, go back to an older copy of the device's data and start
// again, while the cloud keeps what was saved since.
class DailyChallengeStartWindowTest : public GameWindowFixture {
protected:
    // One cloud server for every start of the test, outside the data folders it copies.
    void SetUp() override {
        // The tests call Launch themselves, after SetUp, so the variable is in place before the
        // first start looks for the server file.
        GameWindowFixture::SetUp();
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable, (_cloud.Path() / "cloud_server.sqlite").c_str(), 1);
    }
    void TearDown() override {
        // The base class is torn down first, so the variable goes only after the window has been
        // dealt with; the cloud folder lasts longer still, until the fixture itself is destroyed.
        GameWindowFixture::TearDown();
        ::unsetenv(Platform::Cloud::CloudApp::ServerFileVariable);
    }

    // Waits until the start-up has started the backend and its sign-in has ended.
    void WaitForTheBackend() {
        // The cast gives null if the scene is run by a presenter of another type, and the check
        // below reports that instead of crashing.
        auto* presenter = dynamic_cast<GamePresenter*>(Scene()->Presenter());
        ASSERT_NE(presenter, nullptr);
        auto ready = presenter->StartUpModel()->BackendReady();
        // The task can only finish while the window runs frames, so the wait plays frames until it
        // completes or the limit is reached. The result is read only after that.
        ASSERT_TRUE(window->RunUntil([&] { return ready.IsCompleted(); }, 20)) << "the backend comes up";
        ASSERT_TRUE(ready.Result()) << "the backend started";
        ASSERT_TRUE(Platform::Cloud::CloudApp::DefaultInstance()->Auth().CurrentUser().has_value()) << "signed in";
    }
    // Looked up on each call and not stored, because a test may close the game and start it again,
    // and a kept pointer would belong to the earlier start.
    static std::shared_ptr<Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService> Service() {
        return Korvashane::Vesk::VeskApplication::GetInstance()->GetDailyChallengesService();
    }
    // Today's progress as the cloud holds it for the signed-in player, -1 while it holds none.
    static std::int64_t CloudProgressOfToday() {
        auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
        // The signed-in user is read without a check, so WaitForTheBackend has to have succeeded
        // before this is called.
        const auto uid = cloud->Auth().CurrentUser()->Uid();
        Platform::Cloud::QueryCriteria query;
        query.collectionPath =
            Korvashane::Vesk::Core::Cloud::Scheme::UsersDailyChallengesDaysResultsScheme::GetCollectionPath(uid);
        // Asks the server itself, so a value seen here has really left the device. The query does
        // not filter by date and the first document with a progress field answers, so the result
        // is today's only while the player has saved no other day.
        for (const auto& document : Platform::Cloud::ServerOperator(cloud->Server()).RunQuery(query, uid))
            if (auto progress = document.fields.find("progress"); progress != document.fields.end())
                return progress->second.AsInt64();
        return -1;
    }
    // An indicator counts as shown only if it exists and all its parents are active as well, so
    // one inside a hidden panel does not.
    bool Shown(const Platform::ObjectRef<Platform::GameObject>& indicator) const {
        return indicator && indicator->ActiveInHierarchy();
    }

private:
    TestSupport::TempDir _cloud;
};

TEST_P(DailyChallengeStartWindowTest, AStartWithHistoryLogsNoErrorAndTheIndicatorShowsTheCloudsAnswer) {
    Launch([](UserDataGateway& store) { store.SetLastCompletedLevelIndex(11); });
    WaitForTheBackend();
    // Read once, so both saves below go to the same day even if midnight passes between them.
    const auto today = DailyChallengeDates::LocalNow();
    // This installation began today's day; the copy taken now is the device as it was then.
    Service()->SaveDailyChallengeResult(SaveDailyChallengeResultArgs(today, 50, "classic", "{}"));
    // The copy is taken only after the cloud has the 50, so the device's data and the cloud agree
    // at that moment.
    ASSERT_TRUE(window->RunUntil([&] { return CloudProgressOfToday() == 50; }, 10)) << "the day reached the cloud";
    // Writes out preferences that may still be in memory; without this the copied folder could
    // lack them.
    Platform::Storage::PreferenceStore::Instance().Flush();
    TestSupport::TempDir kept;
    std::filesystem::copy(window->DataFolder(), kept.Path(), std::filesystem::copy_options::recursive);
    // Then the day was finished here, and the cloud knows it.
    Service()->SaveDailyChallengeResult(SaveDailyChallengeResultArgs(today, 100, "classic", "{}"));
    // The first start is closed only when the 100 has arrived; otherwise the second start could
    // read 50 from the cloud and rightly show the day as in progress.
    ASSERT_TRUE(window->RunUntil([&] { return CloudProgressOfToday() == 100; }, 10));
    // Ends the first start before the second begins, so the two never run side by side.
    window.reset();

    // Capturing starts after the first start has closed, so only lines from the second are judged.
    TestSupport::LogCapture log;
    // No set-up function is given: the history comes from the copied folder, where today still
    // stands at 50 while the cloud says 100.
    Launch({}, kept.Path());
    const auto& parts = Scene()->GetParts();
    // From the device's 50 alone the day would be in progress, so the complete indicator can only
    // come from the cloud's 100. The wait leaves time for that answer to arrive.
    EXPECT_TRUE(window->RunUntil([&] { return Shown(parts.dailyChallengeCompleteIndicator); }, 20))
        << "the cloud says the day is done";
    EXPECT_FALSE(Shown(parts.dailyChallengeInProgressIndicator));
    // Warnings and lower levels are allowed; a single error or exception line fails the test and
    // is printed.
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level != Platform::LogLevel::Error && line.level != Platform::LogLevel::Exception)
            << line.text;
}

TEST_P(DailyChallengeStartWindowTest, ASavedDayTheModelRefusesIsPlayedOnTheBoardTheModelHolds) {
    Launch([](UserDataGateway& store) { store.SetLastCompletedLevelIndex(11); });
    WaitForTheBackend();
    // Reduced to the day, the form under which the level is worked out and the game saved.
    const auto today = DailyChallengeDates::DayOf(DailyChallengeDates::LocalNow());
    const auto dayLevel = GetDailyChallengeLevelFunction().Execute(today);
    // The extra bottle stands on the board while every add-bottle use is still left.
    auto bottles = dayLevel.Bottles();
    // An empty bottle with an id of its own and the volume of the day's first bottle, so the saved
    // board has one bottle more than the day's level.
    bottles.emplace_back(900, 1, bottles.front().MaxVolume(), std::vector<Water>{});
    // The save goes through the game's own repository and mappers, so the stored text has the form
    // the game reads back and the refusal comes from the model, not from a parsing failure.
    TessalineDailyChallengeGameRepository games(Service(), std::make_shared<GameStateMapper>(),
                                                std::make_shared<SerializableGameStateMapper>());
    auto saved =
        games.SaveDailyChallengeResult(today, 50, GameState(dayLevel, bottles, GameModel::DefaultAddBottleHintsCount, false));
    // The save has to be finished before the dialog is opened, or the game might find no saved day
    // and never reach the refusal.
    ASSERT_TRUE(window->RunUntil([&] { return saved.IsCompleted(); }, 5));

    TestSupport::LogCapture log;
    TapWhenDrawn(Faces::Calendar, TopBand(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return IsOpen(DailyChallengeDialogScene::Endpoint); }, 3));
    window->RunFor(1.2);
    // The search is limited to the lower half because the same green also colours buttons of the
    // game screen.
    TapWhenDrawn(Faces::Green, LowerHalf(Frame()));
    // The title changes only once the day is in play, which shows that the tap on the button took
    // effect.
    ASSERT_TRUE(window->RunUntil([&] { return Title().rfind("Daily Challenge: ", 0) == 0; }, 5));
    ASSERT_TRUE(window->RunUntil([&] { return !IsOpen(DailyChallengeDialogScene::Endpoint); }, 3));
    // Without this check the test could pass because no save was found at all, and a fresh day
    // would look the same.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Saved game refused")) << "the save was refused";
    // Bottles are counted from the pixels of one frame, so they must have stopped moving first.
    WaitUntilTheBottlesStandStill();
    EXPECT_EQ(DrawnBottles(Frame()).size(), dayLevel.Bottles().size()) << "the day's first layout, as the model holds it";
    // Counted a second time from the board's views: the refused save would have given one bottle
    // more in both counts, so a board drawn from the save while the model holds the first layout
    // would be caught here.
    EXPECT_EQ(Board().BottlesViews().size(), dayLevel.Bottles().size());
    // Plays from the day's own layout, which works only if the bottles on the screen match those
    // in the model.
    PlayBottles(dayLevel.Bottles());
    // An ad may cover the end of the level. A step that closes one answers false, and the dialog
    // is looked for again on a later step.
    ASSERT_TRUE(window->RunUntil([&] { return !CloseAdIfShown() && IsOpen(LevelCompleteDialogScene::Endpoint); }, 10))
        << "the day is solved on the bottles drawn";
}

// One window size is enough here; each further pair in the list would run both tests again at that
// size.
INSTANTIATE_TEST_SUITE_P(Sizes, DailyChallengeStartWindowTest, ::testing::Values(std::pair{540, 960}), SizeName);

}  // namespace
}  // namespace GameWindowTests
