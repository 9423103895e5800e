/*
 * Checks the shop's rules twice over: on the model and presenter alone, and in a real window
 * driven by taps. The rule tests change the user data, call the presenter and read back what the
 * recording view was told, while purchases go through the model to the same user data. In those
 * presenter tests AttachView comes before OnCreateView, whose page decides what the open-random
 * button sells. The window tests know the cards and buttons by colour, so they wait for a scene to
 * load and settle before they look for blobs or tap.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Shop/RandomShopModel.h"
#include "Scripts/Features/Game/Shop/ShopPresenter.h"
#include "Scripts/Features/Game/Shop/ShopScene.h"
#include "Tests/Economy/DialogWindow.h"
#include "Tests/Economy/EconomyFixture.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
namespace Layout = DialogLayout;

// What the presenter asked of the shop's view, in order.
class RecordingShopView : public IShopView {
public:
    // Holds only the calls whose order or number matters; the other setters keep just their latest
    // value in a field of their own.
    std::vector<std::string> calls;
    std::vector<ShopItem> items;
    // Both start at -1, a value no test expects, so a setter that was never called cannot pass for
    // one that was given zero.
    std::int32_t price = -1, balance = -1;
    bool openRandomAvailable = false;
    std::chrono::sys_seconds availableFrom{};
    std::optional<TakeGiftResult> opened;
    std::vector<std::string> messages;

    void SetBalance(std::int32_t value) override { balance = value; }
    void SetAdReward(std::int32_t reward) override { calls.push_back("ad reward " + std::to_string(reward)); }
    void SetPurchasePrice(std::int32_t value) override { price = value; }
    // The page is written as its number, which is why a test looks for text such as "page 0".
    void SetActivePage(ShopPage page) override { calls.push_back("page " + std::to_string(static_cast<int>(page))); }
    void SetActiveShopItem(const std::string& id, CatalogItemType) override { calls.push_back("active " + id); }
    void SetShopItems(const std::vector<ShopItem>& value) override { items = value; }
    void SetAdRewardAvailableFrom(std::chrono::sys_seconds value) override { availableFrom = value; }
    void ShowOpenRandomResult(const TakeGiftResult& result) override { opened = result; }
    void ShowCoinsAdReward() override { calls.push_back("show ad"); }
    void ShowCoinsAnimation(std::int32_t start, std::int32_t end) override {
        calls.push_back("coins " + std::to_string(start) + " " + std::to_string(end));
    }
    void SetOpenRandomAvailable(bool available) override { openRandomAvailable = available; }
    void OpenMessageDialog(const MessageViewModel& viewModel) override { messages.push_back(viewModel.Text); }
    void Close() override { calls.push_back("close"); }
};

class ShopRulesTests : public EconomyFixture {
protected:
    // Members are initialised in the order they are declared, so the catalog must stay above the
    // model and the model above the presenter. The first argument is the number of bottles: the
    // bottle tab is expected to list 12 items.
    std::shared_ptr<CatalogItemsRepository> catalog = MakeCatalog(12, 8);
    // The model, the gift use case and the presenter all share one userData, so a purchase made
    // through any of them can be read back there.
    std::shared_ptr<RandomShopModel> model =
        std::make_shared<RandomShopModel>(catalog, userData, std::make_shared<TakeGiftUseCase>(userData, catalog));
    std::shared_ptr<TestSupport::RecordingGameAnalyticsService> analytics =
        std::make_shared<TestSupport::RecordingGameAnalyticsService>();
    ShopPresenter presenter{userData, model, analytics};
    RecordingShopView view;
};

TEST_F(ShopRulesTests, PricesRiseWithEachPurchaseOfTheirOwnKind) {
    EXPECT_EQ(model->GetBottlePrice(), 400);
    EXPECT_EQ(model->GetBackgroundPrice(), 400);
    userData->SetBalance(2000);
    // The first bottle costs 400 and the second 500, so 2000 falls to 1100 and the next bottle
    // costs 600. The background price stays at 400 because each kind keeps its own count.
    ASSERT_TRUE(model->PurchaseRandomItem(CatalogItemType::Bottle));
    ASSERT_TRUE(model->PurchaseRandomItem(CatalogItemType::Bottle));
    EXPECT_EQ(model->GetBottlePrice(), 600);
    EXPECT_EQ(model->GetBackgroundPrice(), 400);
    EXPECT_EQ(userData->Balance(), 2000 - 400 - 500);
}

TEST_F(ShopRulesTests, APurchaseWithTooFewCoinsIsRefusedAndChangesNothing) {
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    // 399 is one coin short of the first price. SetBalance itself raises no balance event, so the
    // counter sees only what a purchase does.
    userData->SetBalance(399);
    EXPECT_FALSE(model->PurchaseRandomItem(CatalogItemType::Bottle).has_value());
    EXPECT_EQ(userData->Balance(), 399);
    EXPECT_EQ(userData->PurchasedBottlesCount(), 0);
    EXPECT_EQ(userData->TakenGiftsCounter(), 0);
    EXPECT_EQ(balanceEvents.count, 0);

    // The exact price is enough: 400 - 400 leaves 0, and the bought bottle becomes the active one
    // without a further call.
    userData->SetBalance(400);
    auto bought = model->PurchaseRandomItem(CatalogItemType::Bottle);
    ASSERT_TRUE(bought.has_value());
    EXPECT_EQ(bought->GiftType(), GiftType::Bottle);
    EXPECT_EQ(userData->Balance(), 0);
    EXPECT_EQ(userData->ActiveBottleStyleId(), bought->CatalogItem()->ItemId());
    EXPECT_EQ(userData->TakenGiftsCounter(), 1) << "purchases go through the gift rule";
    EXPECT_EQ(balanceEvents.count, 1);
}

TEST_F(ShopRulesTests, WithEverythingOwnedTheButtonFollowsTheBalanceButAPressBuysNothing) {
    // The loop starts at 2 because the user already owns Bottle_01. Ids are padded to two digits,
    // so 9 gives Bottle_09 and 10 gives Bottle_10.
    for (int i = 2; i <= 12; ++i)
        userData->CollectBottleStyleId((i < 10 ? "Bottle_0" : "Bottle_") + std::to_string(i));
    userData->SetBalance(5000);
    presenter.AttachView(&view);
    presenter.OnCreateView(ShopPage::Bottle);
    // The button depends on the balance alone, so it is lit although no bottle is left. The press
    // has to cope with finding nothing: no coins are taken, no result is shown and nothing is
    // reported.
    EXPECT_TRUE(view.openRandomAvailable);
    EXPECT_FALSE(model->HasAvailableItems(CatalogItemType::Bottle));
    presenter.OnOpenRandomButtonClick();
    EXPECT_EQ(userData->Balance(), 5000);
    EXPECT_FALSE(view.opened.has_value());
    EXPECT_TRUE(analytics->calls.empty());
}

TEST_F(ShopRulesTests, AShopShowingNoPageSellsNothing) {
    userData->SetBalance(5000);
    presenter.AttachView(&view);
    presenter.OnCreateView(ShopPage::None);
    EXPECT_TRUE(view.items.empty());
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "page 0"), 0) << "no tab is selected";
    presenter.OnOpenRandomButtonClick();
    EXPECT_EQ(userData->Balance(), 5000);
    EXPECT_EQ(userData->TakenGiftsCounter(), 0);
    // For None the model throws, unlike a purchase with too few coins, which returns an empty
    // optional. The gift counter must not have moved by then.
    EXPECT_THROW(model->PurchaseRandomItem(CatalogItemType::None), Platform::NotImplementedException);
    EXPECT_EQ(userData->TakenGiftsCounter(), 0);

    // Choosing a tab later fills the items and the price, so a shop opened on no page is still
    // usable.
    presenter.OnBottleTabButtonClick();
    EXPECT_EQ(view.items.size(), 12u);
    EXPECT_EQ(view.price, 400);
}

TEST_F(ShopRulesTests, AnAdRewardInAShopShowingNoPageStillPays) {
    userData->SetBalance(10);
    presenter.AttachView(&view);
    presenter.OnCreateView(ShopPage::None);
    // The reward is 250 coins, so 10 becomes 260; paying it must not depend on a page being
    // selected.
    EXPECT_NO_THROW(presenter.OnAdCoinsRewardResult(true));
    EXPECT_EQ(userData->Balance(), 260);
}

TEST_F(ShopRulesTests, APurchaseIsReportedWithItsKindAndId) {
    userData->SetBalance(400);
    presenter.AttachView(&view);
    presenter.OnCreateView(ShopPage::Background);
    presenter.OnOpenRandomButtonClick();
    ASSERT_TRUE(view.opened.has_value());
    ASSERT_EQ(analytics->calls.size(), 1u);
    EXPECT_EQ(analytics->calls[0], "shop_buy Background " + view.opened->CatalogItem()->ItemId());
    // The purchase used up all 400 coins, and the next background costs 500, so the button has to
    // go off again.
    EXPECT_FALSE(view.openRandomAvailable);
}

TEST_F(ShopRulesTests, AStoredPurchaseCountThatWouldOverflowThePriceIsRefused) {
    // The price grows by 100 for each purchase, so a count at the 32-bit maximum has no price that
    // fits. The model throws instead of wrapping round to a wrong price.
    userData->SetPurchasedBottlesCount(std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(model->GetBottlePrice(), Platform::ArgumentOutOfRangeException);
    // A negative count is priced like zero. Taken literally, -5 would give 400 - 500, a price of
    // -100.
    userData->SetPurchasedBackgroundsCount(-5);
    EXPECT_EQ(model->GetBackgroundPrice(), 400);
}

TEST_F(ShopRulesTests, TheAdRewardPaysOnceEveryFiveMinutesOfLocalTime) {
    userData->SetBalance(100);
    presenter.AttachView(&view);
    presenter.OnCreateView(ShopPage::Bottle);
    // The click only asks the view to show the ad; the coins come with
    // OnAdCoinsRewardResult(true).
    presenter.OnAdRewardButtonClick();
    ASSERT_EQ(std::count(view.calls.begin(), view.calls.end(), "show ad"), 1);

    presenter.OnAdCoinsRewardResult(true);
    EXPECT_EQ(userData->Balance(), 350);
    EXPECT_EQ(view.balance, 100) << "the text shows the old balance until the coins arrive";
    // The animation carries both totals, 100 and 100 + 250, and is the last thing asked of the
    // view.
    EXPECT_EQ(view.calls.back(), "coins 100 350");
    EXPECT_EQ(ShopScene::FormatTimeLeft(std::chrono::seconds(299)), "04:59");
    EXPECT_EQ(view.availableFrom, userData->NextAdRewardAvailable());

    presenter.OnAdRewardButtonClick();
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "show ad"), 1) << "too early";
    // Exactly 300 seconds are enough, so the boundary itself counts as available.
    clock->Advance(5 * 60);
    presenter.OnAdRewardButtonClick();
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "show ad"), 2);

    // An ad that was not watched to the end pays nothing and leaves a message instead, so the
    // balance stays at 350.
    presenter.OnAdCoinsRewardResult(false);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Watch the full video to get a reward"});
    EXPECT_EQ(userData->Balance(), 350);
}

// The shop in the window: the open-random purchase and the cards, by taps.
class ShopWindowTests : public DialogWindow {};

const Platform::Color ActiveFrame{0.33f, 0.80f, 0.42f, 1};
const Platform::Color HiddenCard{0.42f, 0.38f, 0.66f, 1};

TEST_F(ShopWindowTests, ABoughtBottleBecomesActiveAndAnOwnedCardCanBeMadeActiveAgain) {
    userData.SetBalance(1000);
    ASSERT_TRUE(ShopScene::OpenScene(ShopPage::Bottle));
    ASSERT_TRUE(WaitLoaded(ShopScene::Endpoint));
    Settle();
    auto frames = TestSupport::FindBlobs(window->Frame(), ActiveFrame);
    ASSERT_EQ(frames.size(), 1u) << "only the starting bottle is active";
    const auto startingCard = frames.front().bounds.Centre();
    const auto hiddenBefore = TestSupport::FindBlobs(window->Frame(), HiddenCard).size();
    // Of the 12 bottles one is owned at the start, which leaves 11 hidden cards.
    EXPECT_EQ(hiddenBefore, 11u);

    ASSERT_TRUE(TapColour(Face(Layout::Colors::Orange)));
    ASSERT_TRUE(WaitLoaded(GiftClaimDialogScene::Endpoint));
    EXPECT_EQ(userData.Balance(), 600);
    auto balanceView = Platform::GameObject::Find("GiftClaimDialog/Balance");
    ASSERT_NE(balanceView, nullptr);
    // World y grows upwards, so a centre above half the frame height lies in the upper half.
    EXPECT_GT(balanceView->GetRectTransform().WorldRect().Center().y, window->Frame().Height() / 2.0f)
        << "after a purchase the balance shows at the upper anchor";
    const auto bought = userData.ActiveBottleStyleId();
    EXPECT_NE(bought, "Bottle_01");
    Settle();
    // The claim dialog must be gone before the next blobs are counted, or it would cover the
    // cards.
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    ASSERT_TRUE(WaitGone(GiftClaimDialogScene::Endpoint));
    Settle(0.3);

    frames = TestSupport::FindBlobs(window->Frame(), ActiveFrame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(frames.front().bounds.Centre(), startingCard) << "the bought card is the active one";
    // One card has been revealed, so 11 hidden cards become 10.
    EXPECT_EQ(TestSupport::FindBlobs(window->Frame(), HiddenCard).size(), hiddenBefore - 1);

    // Blobs are searched afresh because the purchase changed which cards are hidden; an earlier
    // position could now belong to the bought card.
    auto hidden = TestSupport::FindBlobs(window->Frame(), HiddenCard);
    window->Tap(hidden.front().bounds.Centre());
    window->RunFrames(3);
    EXPECT_EQ(userData.ActiveBottleStyleId(), bought) << "a hidden card cannot be made active";

    window->Tap(startingCard);
    window->RunFrames(3);
    EXPECT_EQ(userData.ActiveBottleStyleId(), "Bottle_01");
    // The frame moves to its card in frames of their own, which a busy machine draws late.
    EXPECT_TRUE(window->RunUntil(
        [&] {
            frames = TestSupport::FindBlobs(window->Frame(), ActiveFrame);
            return frames.size() == 1 && frames.front().bounds.Centre() == startingCard;
        },
        30))
        << "the starting card is the active one again";
}

TEST_F(ShopWindowTests, TooFewCoinsLeaveTheOpenRandomButtonDead) {
    userData.SetBalance(399);
    ASSERT_TRUE(ShopScene::OpenScene(ShopPage::Bottle));
    ASSERT_TRUE(WaitLoaded(ShopScene::Endpoint));
    Settle();
    // Faded to 0.4 over the white panel.
    const auto orange = Face(Layout::Colors::Orange);
    // Each component is 0.4 of the orange plus 0.6 of a panel value of 0.95, which is the 0.57. A
    // component of 1 therefore shows as 0.97.
    const Platform::Color faded{0.4f * orange.r + 0.57f, 0.4f * orange.g + 0.57f, 0.4f * orange.b + 0.57f, 1};
    // Finding the faded colour already proves that the button looks disabled; the tap then proves
    // that it does nothing.
    auto button = TestSupport::CentreOfColour(window->Frame(), faded, std::nullopt, 30);
    ASSERT_TRUE(button.has_value());
    window->Tap(*button);
    window->RunFrames(3);
    EXPECT_EQ(userData.Balance(), 399);
    EXPECT_FALSE(Loaded(GiftClaimDialogScene::Endpoint));
}

}  // namespace
}  // namespace EconomyTests
