/*
 * Drives the level-complete, chest and gift dialogs through real frames, taps found by button
 * colour and a fake ad network, then checks the texts shown and the user data stored. The same
 * presenters are also run without a screen, against views that write down the calls they get. A
 * last group runs the flying-coin animation and its shared sprite pool frame by frame. Throughout,
 * rewards are stored before they are shown, so a dialog works back from the stored result to find
 * the value its counting starts from.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompletePresenter.h"
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/ChestClaimPresenter.h"
#include "Scripts/Features/Game/Rewards/OpenChestUseCase.h"
#include "Scripts/Features/Game/Rewards/CoinProjectilePool.h"
#include "Scripts/Features/Game/Rewards/CollectBalanceAnimation.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Tests/Economy/DialogWindow.h"
#include "Tests/Economy/EconomyFixture.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
namespace Layout = DialogLayout;

// The level is fixed at 6, which is the number in the expected analytics lines. The flags change
// places on the way: callers give adReward, gift, chest, while LevelResult takes gift, chest,
// adReward.
LevelResult Result(std::int32_t balanceReward, std::int32_t fillReward, std::int32_t resultBalance,
                   std::int32_t resultFill, bool adReward, bool gift, bool chest = false) {
    return LevelResult(Level(6, {}), {}, balanceReward, fillReward, resultBalance, resultFill, gift, chest, adReward);
}

// A missing object gives a readable text instead of a null access, so polling can go on until the
// object appears and a failed check names the path. An object that does exist must carry a Text.
std::string TextOf(const std::string& path) {
    auto object = Platform::GameObject::Find(path);
    return object ? object->GetComponent<Platform::UI::Text>()->GetText() : "(missing " + path + ")";
}

class RewardDialogWindowTests : public DialogWindow {
protected:
    // The ad network shows the ad and the player watches it to the end (or closes it early).
    void WatchAd(bool toTheEnd) {
        ads->OpenRewarded();
        ads->CloseRewarded(toTheEnd);
        // A watched ad is followed by a second close that carries no reward. The dialogs must not
        // take it for an ad closed early, nor pay twice.
        if (toTheEnd)
            ads->CloseRewarded(false);
        // Gives the dialog time to act on the ad's result before the caller checks anything.
        window->RunFrames(2);
    }
};

TEST_F(RewardDialogWindowTests, AFullGiftBarOffersTheGiftForAWatchedAd) {
    // The stored balance already holds the level's 25 coins and the fill its 20 points. The dialog
    // therefore starts at 1025 - 25 = 1,000 coins and 100 - 20 = 80%, and counts up to the stored
    // values.
    userData.SetBalance(1025);
    ASSERT_TRUE(LevelCompleteDialogScene::OpenScene(host.get(), Result(25, 20, 1025, 100, true, true)));
    ASSERT_TRUE(WaitLoaded(LevelCompleteDialogScene::Endpoint));
    EXPECT_EQ(TextOf("LevelCompleteDialog/Window/GiftBar/Text"), "80%");
    EXPECT_EQ(TextOf("LevelCompleteDialog/Balance/Text"), "1,000");
    EXPECT_EQ(TextOf("LevelCompleteDialog/Window/Ribbon/Text"), "Awesome!");
    EXPECT_EQ(analytics->Calls("gift_request"), std::vector<std::string>{"gift_request 6"});
    EXPECT_EQ(userData.AdRewardCompletedLevelsCount(), 0);
    // The bar and the balance are animated, so their final texts are polled for up to 3 seconds
    // rather than read at once.
    ASSERT_TRUE(window->RunUntil([&] { return TextOf("LevelCompleteDialog/Window/GiftBar/Text") == "100%"; }, 3));
    ASSERT_TRUE(window->RunUntil([&] { return TextOf("LevelCompleteDialog/Balance/Text") == "1,025"; }, 3));
    Settle(0.3);

    ASSERT_TRUE(TapColour(Face(Layout::Colors::Orange), LowerHalf())) << "the ribbon above is orange too";
    ASSERT_EQ(ads->Requests("rewarded"), std::vector<std::string>{"rewarded reward_gift_take"});
    WatchAd(true);
    ASSERT_TRUE(WaitLoaded(GiftClaimDialogScene::Endpoint));
    // Taking the gift is finished by the time its dialog has loaded, so closing that dialog early
    // could not lose it.
    EXPECT_EQ(userData.TakenGiftsCounter(), 1) << "the gift is stored before it is shown";
    EXPECT_EQ(userData.ActiveBottleStyleId() != "Bottle_01", true) << "the first gift is a bottle";
    ASSERT_EQ(analytics->Calls("gift_open").size(), 1u);
    EXPECT_EQ(analytics->Calls("gift_open")[0], "gift_open 6 Bottle " + userData.ActiveBottleStyleId());

    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    EXPECT_TRUE(WaitGone(GiftClaimDialogScene::Endpoint));
    EXPECT_TRUE(WaitGone(LevelCompleteDialogScene::Endpoint)) << "continuing from the gift closes both";
    // Continuing must not take a second gift, so the counter is read once more after both dialogs
    // are gone.
    EXPECT_EQ(userData.TakenGiftsCounter(), 1);
}

TEST_F(RewardDialogWindowTests, TheAdCoinsOfferPaysThreeHundredOnceAndCloses) {
    userData.SetBalance(200);
    // A count of 4 is set beforehand so that the reset done by opening the dialog can be seen.
    userData.SetAdRewardCompletedLevelsCount(4);
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    ASSERT_TRUE(LevelCompleteDialogScene::OpenScene(host.get(), Result(40, 10, 200, 50, true, false)));
    ASSERT_TRUE(WaitLoaded(LevelCompleteDialogScene::Endpoint));
    EXPECT_EQ(userData.AdRewardCompletedLevelsCount(), 0) << "reset whether or not the ad is watched";
    EXPECT_EQ(TextOf("LevelCompleteDialog/Window/Ribbon/Text"), "You've done well!");
    Settle(1.6);
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Blue)));
    ASSERT_EQ(ads->Requests("rewarded"), std::vector<std::string>{"rewarded reward_level_complete_coins"});
    // An ad closed early pays nothing and puts a message on top. The offer underneath stays open,
    // which is why the blue button can be tapped again once the message is gone.
    WatchAd(false);
    ASSERT_TRUE(WaitLoaded(MessageDialogScene::Endpoint)) << "an ad closed early says so";
    EXPECT_EQ(userData.Balance(), 200);
    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    ASSERT_TRUE(WaitGone(MessageDialogScene::Endpoint));
    Settle(0.3);

    ASSERT_TRUE(TapColour(Face(Layout::Colors::Blue)));
    WatchAd(true);
    // 200 + 300 = 500, announced by a single event although two ads were started.
    EXPECT_EQ(userData.Balance(), 500);
    EXPECT_EQ(balanceEvents.count, 1);
    EXPECT_TRUE(WaitGone(LevelCompleteDialogScene::Endpoint, 4)) << "closes once the coins have arrived";
}

TEST_F(RewardDialogWindowTests, AChestOpensForAWatchedAdAndStoresItsRewardFirst) {
    userData.SetBalance(300);
    // The last flag marks the level as one that earned a chest; the ad coins and the gift are both
    // off.
    ASSERT_TRUE(ChestClaimDialogScene::OpenScene(host.get(), Result(30, 10, 300, 40, false, false, true)));
    ASSERT_TRUE(WaitLoaded(ChestClaimDialogScene::Endpoint));
    EXPECT_EQ(analytics->Calls("chest_request"), std::vector<std::string>{"chest_request 6"});
    EXPECT_EQ(TextOf("ChestClaimDialog/Balance/Text"), "300");
    Settle();
    EXPECT_FALSE(Find(Face(Layout::Colors::Grey)).has_value()) << "no skip button yet";

    ASSERT_TRUE(TapColour(Face(Layout::Colors::Orange)));
    ASSERT_EQ(ads->Requests("rewarded"), std::vector<std::string>{"rewarded reward_chest_open"});
    WatchAd(true);
    // Read before waiting for the gift dialog: the opening is already stored when the ad's result
    // has been handled.
    EXPECT_EQ(userData.OpenedChestsCounter(), 1);
    EXPECT_NE(userData.ActiveBottleStyleId(), "Bottle_01") << "the first chest holds a bottle";
    ASSERT_TRUE(WaitLoaded(GiftClaimDialogScene::Endpoint));
    EXPECT_EQ(analytics->Calls("chest_open").size(), 0u) << "the chest reports its request only";

    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    EXPECT_TRUE(WaitGone(GiftClaimDialogScene::Endpoint));
    EXPECT_TRUE(WaitGone(ChestClaimDialogScene::Endpoint));
    EXPECT_EQ(userData.OpenedChestsCounter(), 1);
}

TEST_F(RewardDialogWindowTests, AChestCanBeSkippedOnceItsSkipButtonShows) {
    ASSERT_TRUE(ChestClaimDialogScene::OpenScene(host.get(), Result(30, 10, 300, 40, false, false, true)));
    ASSERT_TRUE(WaitLoaded(ChestClaimDialogScene::Endpoint));
    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Orange)));
    // The first attempt fails on purpose. The chest must survive it unopened and still offer a way
    // out.
    WatchAd(false);
    ASSERT_TRUE(WaitLoaded(MessageDialogScene::Endpoint));
    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    ASSERT_TRUE(WaitGone(MessageDialogScene::Endpoint));
    EXPECT_EQ(userData.OpenedChestsCounter(), 0) << "the chest stays closed";

    // The delay runs from the opening of the dialog and part of it has already passed, so 4
    // seconds are enough to see the button.
    ASSERT_TRUE(window->RunUntil([&] { return Find(Face(Layout::Colors::Grey)).has_value(); }, 4))
        << "the skip button shows 3 seconds after opening";
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Grey)));
    EXPECT_TRUE(WaitGone(ChestClaimDialogScene::Endpoint));
    EXPECT_EQ(userData.OpenedChestsCounter(), 0);
    // The result names a level reward of 30, yet skipping pays nothing: this dialog does not store
    // the level's coins.
    EXPECT_EQ(userData.Balance(), 0);
}

TEST_F(RewardDialogWindowTests, ACoinGiftStartsFromTheBalanceBeforeItAndCountsUp) {
    // The 150 coins are already part of the 1000, so the dialog starts at 1000 - 150 = 850 and
    // counts up without touching the stored balance.
    userData.SetBalance(1000);
    int claims = 0;
    ASSERT_TRUE(GiftClaimDialogScene::OpenScene(TakeGiftResult(GiftType::Balance, std::nullopt, 150), false,
                                                [&claims] { ++claims; }));
    ASSERT_TRUE(WaitLoaded(GiftClaimDialogScene::Endpoint));
    EXPECT_EQ(TextOf("GiftClaimDialog/Balance/Text"), "850");
    EXPECT_EQ(TextOf("GiftClaimDialog/Window/Reward/Text"), "+150");
    auto balanceView = Platform::GameObject::Find("GiftClaimDialog/Balance");
    // World y grows upward, so a centre below half the height lies in the lower part of the
    // window.
    EXPECT_LT(balanceView->GetRectTransform().WorldRect().Center().y, window->Frame().Height() / 2.0f)
        << "the lower anchor";
    EXPECT_TRUE(window->RunUntil([&] { return TextOf("GiftClaimDialog/Balance/Text") == "1,000"; }, 3));
    EXPECT_EQ(userData.Balance(), 1000) << "the dialog only shows what was stored";
    Settle(0.2);
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    EXPECT_TRUE(WaitGone(GiftClaimDialogScene::Endpoint));
    // The callback runs once for the whole life of the dialog, counted after it has closed.
    EXPECT_EQ(claims, 1);
}

// The level-complete rules without the screen.
class RecordingLevelCompleteView : public ILevelCompleteView {
public:
    std::vector<std::string> calls;
    void SetBalance(std::int32_t b) override { calls.push_back("balance " + std::to_string(b)); }
    void SetAdCoinsReward(std::int32_t r) override { calls.push_back("ad coins " + std::to_string(r)); }
    void PrepareShowLevelResult(const LevelResult&) override { calls.push_back("prepare"); }
    void ShowLevelResult(const LevelResult&) override { calls.push_back("show"); }
    void ShowTakeGiftResult(const TakeGiftResult&) override { calls.push_back("gift"); }
    void ShowGetAdCoinsRewardAndClose(std::int32_t s, std::int32_t e) override {
        calls.push_back("coins " + std::to_string(s) + " " + std::to_string(e));
    }
    void ShowAdForGift() override { calls.push_back("ad gift"); }
    void ShowAdForCoinsReward() override { calls.push_back("ad coins"); }
    void OpenMessageDialog(const MessageViewModel& m) override { calls.push_back("message " + m.Text); }
    void Close() override { calls.push_back("close"); }
};

class LevelCompleteRulesTests : public EconomyFixture {
protected:
    std::shared_ptr<CatalogItemsRepository> catalog = MakeCatalog(12, 8);
    // Members are built in the order they are declared, so catalog has to stay above the presenter
    // that uses it. The presenter is given no first collaborator and has to cope with null there.
    LevelCompletePresenter presenter{nullptr, std::make_shared<TakeGiftUseCase>(userData, catalog), userData};
    RecordingLevelCompleteView view;
};

TEST_F(LevelCompleteRulesTests, TheGiftIsTakenAtMostOnce) {
    presenter.AttachView(&view);
    presenter.OnCreateView(Result(25, 20, 1025, 100, false, true));
    presenter.OnTakeGiftButtonClick();
    presenter.OnAdResultForGift(true);
    // The second round repeats both the click and the ad's result. Neither may have an effect,
    // since a late or doubled ad result would otherwise hand out another gift.
    presenter.OnTakeGiftButtonClick();
    presenter.OnAdResultForGift(true);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "ad gift"), 1);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "gift"), 1);
    EXPECT_EQ(userData->TakenGiftsCounter(), 1);
}

TEST_F(LevelCompleteRulesTests, TheFirstBalanceNeverGoesBelowZero) {
    EXPECT_EQ(LevelCompleteDialogScene::StartBalance(Result(25, 20, 1025, 100, false, true)), 1000);
    // 30 - 50 would be -20, so the start is held at 0. This happens when the stored balance is
    // smaller than the level's reward.
    EXPECT_EQ(LevelCompleteDialogScene::StartBalance(Result(50, 20, 30, 100, false, true)), 0);
    EXPECT_EQ(LevelCompleteDialogScene::OldGiftProgress(Result(25, 20, 1025, 100, false, true)), 80);
}

class RecordingChestView : public IChestClaimView {
public:
    std::vector<std::string> calls;
    // The delay is written by to_string, which prints six decimals; 3 seconds therefore appears as
    // 3.000000 in the expected list.
    void SetLevelResult(const LevelResult&, float delay) override { calls.push_back("skip after " + std::to_string(delay)); }
    void ShowChestOpenResult(const TakeGiftResult&) override { calls.push_back("opened"); }
    void ShowAdForChest() override { calls.push_back("ad"); }
    void OpenMessageDialog(const MessageViewModel& m) override { calls.push_back("message " + m.Text); }
    void Close() override { calls.push_back("close"); }
};

TEST_F(LevelCompleteRulesTests, AnOpenedChestIsNotOpenedAgain) {
    ChestClaimPresenter chest(nullptr, std::make_shared<OpenChestUseCase>(userData, catalog));
    RecordingChestView chestView;
    chest.AttachView(&chestView);
    chest.OnCreateView(Result(10, 10, 100, 30, false, false, true));
    chest.OnOpenChestButtonClick();
    chest.OnAdResultForChest(true);
    chest.OnOpenChestButtonClick();
    chest.OnAdResultForChest(true);
    // Comparing the whole list also proves that the second click and the second result reached the
    // view in no form, not even as a message.
    EXPECT_EQ(chestView.calls, (std::vector<std::string>{"skip after 3.000000", "ad", "opened"}));
    EXPECT_EQ(userData->OpenedChestsCounter(), 1);
}

// Builds the few objects the animation needs, without a dialog around them: a text, a start and an
// end point, and a parent for the coins.
class CoinAnimationTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // A fixed seed makes the random part of the flight the same in each run.
        Platform::Random::SetSeed(5);
        root = Platform::GameObject::Create("Coins");
        auto textObject = Platform::GameObject::Create("Text", root.get());
        text = textObject->AddComponent<Platform::UI::Text>();
        start = Platform::GameObject::Create("Start", root.get());
        end = Platform::GameObject::Create("End", root.get());
        end->GetTransform().SetPosition({300, 600, 0});
        content = Platform::GameObject::Create("Content", root.get());
        handler = root->AddComponent<View>();
    }
    void TearDown() override {
        // The random source is shared by the whole process, so it is reset for the tests that
        // follow.
        Platform::Random::SetSource(nullptr);
        FrameFixture::TearDown();
    }
    void Run(std::int32_t from, std::int32_t to) {
        // The animation is a local and is gone when Run returns, while its routine goes on in
        // later frames. Execute must therefore keep what it needs in the routine itself and not
        // reach back into this object.
        CollectBalanceAnimation animation(text.get(), handler.get(), content.get(), &start->GetTransform(),
                                          &end->GetTransform());
        handler->StartRoutine(animation.Execute(from, to));
    }
    // Counts active children of the content object, so a coin that has been switched off or moved
    // elsewhere no longer counts as flying.
    std::size_t Flying() const {
        std::size_t active = 0;
        for (const auto& child : content->Children())
            active += child->ActiveSelf() ? 1 : 0;
        return active;
    }

    std::shared_ptr<Platform::GameObject> root, start, end, content;
    std::shared_ptr<Platform::UI::Text> text;
    std::shared_ptr<View> handler;
};

TEST_F(CoinAnimationTests, ABurstFliesOneCoinPerCoinUpToFiftyAndCountsToTheResult) {
    Run(1000, 1150);
    Frame();
    // A gain of 150 is cut to 50 coins. The later gain of 17 - 10 = 7 lies under the limit and
    // flies one sprite per coin.
    EXPECT_EQ(Flying(), 50u);
    Frames(120);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(text->GetText(), "1,150");
    // At least, not exactly, 50: the pool is shared and may already hold sprites from before this
    // test.
    EXPECT_GE(CoinProjectilePool::Instance()->IdleCount(), 50u);
    const auto pooled = CoinProjectilePool::Instance()->IdleCount();

    Run(10, 17);
    Frame();
    EXPECT_EQ(Flying(), 7u);
    Frames(120);
    EXPECT_EQ(text->GetText(), "17");
    // An unchanged idle count shows that the second burst borrowed seven sprites and gave them all
    // back, with none created or lost.
    EXPECT_EQ(CoinProjectilePool::Instance()->IdleCount(), pooled) << "the same sprites came back";
}

TEST_F(CoinAnimationTests, NoGainFliesNoCoinAndSetsTheTextWithinAFifthOfASecond) {
    Run(500, 500);
    Frame();
    EXPECT_EQ(Flying(), 0u);
    Frames(13);
    // With nothing to fly, no arriving coin can trigger the text, so the animation must still
    // write the result itself.
    EXPECT_EQ(text->GetText(), "500");
}

TEST_F(CoinAnimationTests, ASecondLivePoolIsRefused) {
    // Makes sure a pool is alive first; the refusal depends on that.
    auto first = CoinProjectilePool::GetOrCreate();
    auto object = Platform::GameObject::Create("AnotherPool");
    auto second = object->AddComponent<CoinProjectilePool>();
    // Adding the component is allowed. The refusal comes from Initialize, and it must leave the
    // first pool in place as the shared instance.
    EXPECT_THROW(second->Initialize(), Platform::Exception);
    EXPECT_EQ(CoinProjectilePool::Instance(), first);
}

}  // namespace
}  // namespace EconomyTests
