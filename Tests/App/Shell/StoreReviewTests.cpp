/*
 * Checks the store-review flow at two levels: the presenter alone with a recording view, and the
 * real scenes with the rate dialog on top. The presenter writes to the user data both when the
 * view is ready and when the answer arrives, and passes a rate answer on to ReviewManager. The
 * tests read back the stored data and the manager's request and launch counts. The fixture sets
 * the last completed level to 23, so that is the number expected in the review record.
 */
#include <gtest/gtest.h>

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Review/ReviewManager.h"
#include "Scripts/Features/Game/Dialogs/RateAppDialogScene.h"
#include "Scripts/Features/Game/StoreReview/StoreReviewPresenter.h"
#include "Scripts/Features/Game/StoreReview/StoreReviewScene.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Notifications/NotificationsFixture.h"
#include "Tests/Support/LogCapture.h"

namespace AppTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
using Platform::Review::ReviewManager;

// Counts the presenter's calls instead of showing anything, so zero in both counters means the
// view was not touched.
class RecordingStoreReviewView : public IStoreReviewView {
public:
    int dialogs = 0, closes = 0;
    void OpenRateAppDialog() override { ++dialogs; }
    void Close() override { ++closes; }
};

// The player's data in the real preference store of a fresh data folder.
class StoreReviewTests : public NotificationsTests::NotificationsFixture {
protected:
    void SetUp() override {
        NotificationsFixture::SetUp();
        userData = std::make_shared<UserDataGateway>();
        // Any level other than 0 would do: the table test sets the recorded level to 0 first, so
        // reading 23 proves it was written.
        userData->SetLastCompletedLevelIndex(23);
    }
    std::shared_ptr<UserDataGateway> userData;
};

TEST_F(StoreReviewTests, TheLevelIsRecordedWhateverTheAnswerAndOnlyRateAsksTheStore) {
    struct Case {
        const char* name;
        RateAppDialogResultVariant answer;
        std::optional<std::string> storeFailure;
        bool rated;
        int launches;
    };
    // The rated flag and the launch count are separate columns because they can differ: with no
    // network the player is marked as rated, yet no review flow is launched.
    const std::vector<Case> cases{
        {"rate", RateAppDialogResultVariant::Rate, std::nullopt, true, 1},
        {"later", RateAppDialogResultVariant::Later, std::nullopt, false, 0},
        {"rate with no network", RateAppDialogResultVariant::Rate, "no network", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ReviewManager and the user data outlive a case. Without these resets "later" would still
        // see the rated flag and the request left by "rate".
        ReviewManager::Reset();
        ReviewManager::SetRequestFailure(c.storeFailure);
        userData->SetIsUserRatedApp(false);
        userData->SetLastCompletedLevelIndexOnStoreReview(0);
        RecordingStoreReviewView view;
        StoreReviewPresenter presenter(userData);
        presenter.AttachView(&view);

        presenter.OnViewReady();
        EXPECT_EQ(userData->LastCompletedLevelIndexOnStoreReview(), 23);
        EXPECT_EQ(view.dialogs, 1);

        presenter.OnRateAppDialogResult(c.answer);
        EXPECT_EQ(view.closes, 1);
        // Marked before the store answers, so a failing flow still counts.
        EXPECT_EQ(userData->IsUserRatedApp(), c.rated);
        // Checked before any frame runs, so the request has to be made inside
        // OnRateAppDialogResult itself. The launch may take the few frames that follow.
        EXPECT_EQ(ReviewManager::RequestCount(), c.rated ? 1 : 0);
        Frames(3);
        EXPECT_EQ(ReviewManager::LaunchCount(), c.launches);
        presenter.DetachView();
    }
}

TEST_F(StoreReviewTests, ADetachedViewIsNotCalled) {
    RecordingStoreReviewView view;
    StoreReviewPresenter presenter(userData);
    presenter.AttachView(&view);
    presenter.DetachView();
    // With no view attached the level is still recorded; only the calls to the view are dropped.
    presenter.OnViewReady();
    presenter.OnRateAppDialogResult(RateAppDialogResultVariant::Later);
    EXPECT_EQ(view.dialogs + view.closes, 0);
    EXPECT_EQ(userData->LastCompletedLevelIndexOnStoreReview(), 23);
}

TEST_F(StoreReviewTests, TheSceneAsksThroughTheRateDialogAndClosesAfterTheAnswer) {
    // Both scenes are registered before the first is opened, since the review scene brings up the
    // rate dialog by itself.
    StoreReviewScene::Register();
    RateAppDialogScene::Register();
    TestSupport::LogCapture log;
    ASSERT_TRUE(StoreReviewScene::OpenScene());
    Frames(30);
    EXPECT_EQ(userData->LastCompletedLevelIndexOnStoreReview(), 23);
    auto dialogObject = Platform::GameObject::Find(RateAppDialogScene::Endpoint);
    ASSERT_NE(dialogObject, nullptr) << "the rate dialog is open on top";
    auto dialog = dialogObject->GetComponent<RateAppDialogScene>();
    ASSERT_NE(dialog, nullptr);

    // Closed without an answer: that counts as rate.
    dialog->CloseScene();
    // These frames cover the whole tail of the flow: the dialog's result, the store request, the
    // launch and the unloading of both scenes.
    Frames(30);
    EXPECT_TRUE(userData->IsUserRatedApp());
    EXPECT_EQ(ReviewManager::RequestCount(), 1);
    EXPECT_EQ(ReviewManager::LaunchCount(), 1);
    EXPECT_TRUE(log.Contains("Store review: the review flow is requested"));
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName(StoreReviewScene::Endpoint).IsValid());
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName(RateAppDialogScene::Endpoint).IsValid());
}

}  // namespace
}  // namespace AppTests
