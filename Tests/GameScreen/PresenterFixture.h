/*
 * SetUp prepares a fresh store and the fakes, and a test may adjust them before it calls Start,
 * which builds the puzzle model and the presenter from them and attaches the recording view. The
 * model and the presenter share the same user data, so progress written through one is what the
 * other reads. From then on a test drives the presenter directly or through SolveLevel, and reads
 * the outcome from the view's call list, the fakes and the model. The start-up fake stays
 * unfinished after Initialize until a test completes its source.
 */
#pragma once
// The game presenter over the real puzzle model, the shipped levels, the real player data store
// in a temporary folder and the real fortune-wheel model, with fakes for ads, analytics, the
// start-up sequence and the daily-challenge records, and a view that records what it is told.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/IAppInitializationModel.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesRepository.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelModel.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/Screen/GamePresenter.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Game/GameTestSupport.h"
#include "Tests/GameScreen/RecordingGameView.h"
#include "Tests/Support/FakeAdsGateway.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/RecordingGameAnalyticsService.h"
#include "Tests/Support/TempDir.h"

namespace GameScreenTests {

class FakeAppInitializationModel : public Korvashane::Tessaline::App::IAppInitializationModel {
public:
    FakeAppInitializationModel() { backend.TrySetResult(true); }
    // Empty until Initialize has run, so a test must let the presenter start before it completes
    // the source held here.
    std::optional<Platform::Async::TaskCompletionSource<>> pending;
    // Up at once unless a test puts a source of its own here first.
    Platform::Async::TaskCompletionSource<bool> backend;
    int runs = 0;
    Platform::Async::Task<> Initialize() override {
        ++runs;
        // A second Initialize replaces the source of the first. A test that wants to finish the
        // earlier run has to do so before the next one begins, because only the latest source can
        // be reached.
        pending.emplace();
        return pending->Task();
    }
    Platform::Async::Task<bool> BackendReady() override { return backend.Task(); }
};

// Today's results by day; a day never played answers "not found", as the records do.
class FakeDailyChallengesRepository : public IDailyChallengesRepository {
public:
    std::map<DailyChallengeDates::Date, DailyChallengeResult> results;
    // What the cloud holds, when it differs from what the device holds.
    std::optional<std::map<DailyChallengeDates::Date, DailyChallengeResult>> cloud;
    // Counts lookups of a single day only; the overview, monthly and list queries answer with
    // empty values and leave this and `modes` alone. A lookup is counted before the search, so one
    // that ends in "not found" counts too.
    int reads = 0;
    std::vector<LoadingMode> modes;

    Platform::Async::Task<std::vector<DailyChallengesMonthlySummary>> GetDailyChallengesOverview(LoadingMode) override {
        co_return std::vector<DailyChallengesMonthlySummary>{};
    }
    Platform::Async::Task<DailyChallengesMonthlySummary> GetDailyChallengesMonthlySummary(DailyChallengeDates::Date,
                                                                                          LoadingMode) override {
        co_return DailyChallengesMonthlySummary::None();
    }
    Platform::Async::Task<std::vector<DailyChallengeResult>> GetDailyChallengesResults(DailyChallengeDates::Date,
                                                                                      LoadingMode) override {
        co_return std::vector<DailyChallengeResult>{};
    }
    Platform::Async::Task<DailyChallengeResult> GetDailyChallengeResult(DailyChallengeDates::Date day,
                                                                        LoadingMode mode) override {
        ++reads;
        modes.push_back(mode);
        // The cloud map replaces the device map for a remote read and is not merged with it. With
        // `results` holding a day and `cloud` set to an empty map, a Remote read finds nothing,
        // while any other mode still finds the day. With `cloud` unset, a Remote read uses
        // `results` as well.
        const auto& held = mode == LoadingMode::Remote && cloud ? *cloud : results;
        // The key passes through DayOf, so a test must store its entries under keys of that same
        // form or the lookup misses them.
        auto it = held.find(DailyChallengeDates::DayOf(day));
        if (it == held.end())
            throw Platform::KeyNotFoundException("DailyChallengeResult for the day is not exists");
        co_return it->second;
    }
};

class PresenterFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The folder is set before the singletons are dropped and the gateway is built, so
        // whichever of them opens a file first does so in the temporary folder and no state
        // carries over from an earlier test.
        Platform::Storage::DataFolder::SetPath(_data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Korvashane::Tessaline::App::Notifications::LocalNotificationsService::ResetInstance();
        userData = std::make_shared<UserDataGateway>();
        ads = std::make_shared<TestSupport::FakeAdsGateway>();
        analytics = std::make_shared<TestSupport::RecordingGameAnalyticsService>();
        startUp = std::make_shared<FakeAppInitializationModel>();
        dailyGames = std::make_shared<GameTests::InMemoryDailyChallengeGameRepository>();
        dailyResults = std::make_shared<FakeDailyChallengesRepository>();
    }
    void TearDown() override {
        // The presenter holds a plain pointer to `view`, and `view` is declared later, so it would
        // be destroyed first. Resetting here ends the presenter while its view and the frame
        // set-up still exist.
        presenter.reset();
        FrameFixture::TearDown();
    }

    // The presenter on the screen, its first level the one after `lastCompletedLevel`.
    void Start(std::int32_t lastCompletedLevel = -1) {
        // Written before the model is built, so the model starts from this progress: the default
        // -1 leads to the level with index 0, and 11 leads to index 12.
        userData->SetLastCompletedLevelIndex(lastCompletedLevel);
        model = std::make_shared<GameModel>(std::make_shared<GameDataGateway>(), userData, dailyGames);
        presenter = std::make_unique<GamePresenter>(ads, userData, analytics, startUp, model, dailyResults,
                                                    std::make_shared<FortuneWheelModel>(userData, ads));
        // The view is attached before OnCreateView so that whatever the presenter sends while it
        // sets up the screen is recorded.
        presenter->AttachView(&view);
        presenter->OnCreateView();
    }

    // Solves the level in play by the model's own hints, as taps.
    void SolveLevel() {
        // The cap of 200 moves keeps a run of hints that never solves the level from looping
        // forever; the check after the loop then fails the test.
        for (int move = 0; move < 200 && !model->IsLevelCompleted(); ++move) {
            auto hint = model->GetLightbulbHint();
            // A failed ASSERT returns from this helper only, so the calling test goes on after it.
            ASSERT_TRUE(hint.has_value());
            presenter->OnBottleClick(hint->From().Id());
            // The recording view never reports bottle states itself, so the helper plays that
            // part: Selected between the two taps, None for the source once the second tap is
            // made.
            presenter->OnBottleViewStateChanged(hint->From().Id(), BottleViewState::Selected);
            presenter->OnBottleClick(hint->To().Id());
            presenter->OnBottleViewStateChanged(hint->From().Id(), BottleViewState::None);
        }
        ASSERT_TRUE(model->IsLevelCompleted());
    }

    std::shared_ptr<UserDataGateway> userData;
    std::shared_ptr<TestSupport::FakeAdsGateway> ads;
    std::shared_ptr<TestSupport::RecordingGameAnalyticsService> analytics;
    std::shared_ptr<FakeAppInitializationModel> startUp;
    std::shared_ptr<GameTests::InMemoryDailyChallengeGameRepository> dailyGames;
    std::shared_ptr<FakeDailyChallengesRepository> dailyResults;
    // Null until Start, as is `presenter`; SolveLevel uses both, so Start has to come first.
    std::shared_ptr<GameModel> model;
    std::unique_ptr<GamePresenter> presenter;
    RecordingGameView view;

private:
    TestSupport::TempDir _data;
};

}  // namespace GameScreenTests
