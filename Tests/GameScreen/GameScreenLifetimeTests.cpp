// What outlives what on the game screen: the start-up sequence after the screen is gone, and
// the gift dialog after the dialog that opened it. Under the sanitizers a read through a
// freed object fails the test.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Loop.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Tests/GameScreen/GameSceneFixture.h"
#include "Tests/Support/FakeAnalyticsService.h"

namespace GameScreenTests {
namespace {

namespace DialogColors = Korvashane::Tessaline::Features::Game::DialogLayout::Colors;

class GameScreenLifetimeTest : public GameSceneFixture {
protected:
    PixelRegion LowerHalf() const { return {0, renderer->Height() / 2, renderer->Width(), renderer->Height() / 2}; }
    std::string Title() const { return scene->GetParts().levelTitle->GetText(); }
    // The run ends (the player quits): every object goes, the screen with its presenter and
    // its start-up model.
    void EndTheRun() {
        std::weak_ptr<GameScene> gone = scene;
        scene.reset();
        Platform::Loop::Reset();
        app = nullptr;  // the application object went with the run
        ASSERT_TRUE(gone.expired()) << "the screen is gone";
    }
    // The rewarded ad the dialog asked for is watched to the end.
    void WatchTheAd() {
        app->ads->OpenRewarded();
        app->ads->CloseRewarded(true);
        app->ads->CloseRewarded(false);
        Frames(2);
    }
};

TEST_F(GameScreenLifetimeTest, TheStartUpSequenceRunsToItsEndAfterTheScreenIsGone) {
    auto social = std::make_shared<TestSupport::FakeAnalyticsService>("social", TestSupport::FakeAnalyticsService::Start::Hangs);
    app->social = social;
    Open(4);
    ASSERT_TRUE(RunUntil([&] { return social->initializeCalls == 1; }, 5)) << "the sequence waits for the social sink";
    ASSERT_EQ(app->revenue->cleanUps, 0);

    auto revenue = app->revenue;
    EndTheRun();
    social->hanging.TrySetResult();
    Frames(3);
    EXPECT_EQ(revenue->cleanUps, 1) << "the sequence went on to its last step";
}

// The gift dialog has no parent, so the dialog that opened it (the chest, or the result dialog
// with a full gift bar) may close while the gift is still on screen.
class GiftAfterItsOpenerTest : public GameScreenLifetimeTest {
protected:
    void ClaimTheGiftOnceTheOpenerIsGone(const char* openerName, const char* placement, bool chestLevel) {
        std::int32_t level = 5;
        GameDataGateway data;
        while (data.IsChestAvailableForLevel(level) != chestLevel)
            ++level;
        app->ads->interstitialAvailable = false;
        userData->SetGiftFillPercent(99);
        Open(level - 1);
        PlaySolution(level);
        ASSERT_TRUE(RunUntil([&] { return DialogOpen(openerName); }, 3));
        RunFor(1.5);
        TapButton(DialogColors::Orange, LowerHalf());
        ASSERT_EQ(app->ads->Requests("rewarded"), std::vector<std::string>{placement});
        WatchTheAd();
        ASSERT_TRUE(RunUntil([&] { return DialogOpen(GiftClaimDialogScene::Endpoint); }, 4));

        // The opener goes in the frames before the gift takes input.
        {
            std::weak_ptr<Korvashane::Engine::Scenes::SceneController> opener = OpenScene(openerName);
            opener.lock()->CloseScene();
            ASSERT_TRUE(RunUntil([&] { return opener.expired(); }, 3)) << "the opener is destroyed";
        }
        RunFor(1.5);
        ASSERT_TRUE(DialogOpen(GiftClaimDialogScene::Endpoint)) << "the gift stays on screen";
        TapButton(DialogColors::Green, LowerHalf());
        EXPECT_TRUE(RunUntil([&] { return !DialogOpen(GiftClaimDialogScene::Endpoint); }, 3));
        EXPECT_TRUE(RunUntil([&] { return Title() == "Level " + std::to_string(level + 2); }, 6))
            << "the screen goes on to the next level";
    }
};

TEST_F(GiftAfterItsOpenerTest, TheChestsGiftClaimedAfterTheChestClosed) {
    ClaimTheGiftOnceTheOpenerIsGone(ChestClaimDialogScene::Endpoint, "rewarded reward_chest_open", true);
}

TEST_F(GiftAfterItsOpenerTest, TheGiftBarsGiftClaimedAfterTheResultDialogClosed) {
    ClaimTheGiftOnceTheOpenerIsGone(LevelCompleteDialogScene::Endpoint, "rewarded reward_gift_take", false);
}

}  // namespace
}  // namespace GameScreenTests
